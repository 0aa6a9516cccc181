/*
 * Turns calls of the game's API into raw HTTP requests and their answers into JSON. post() and
 * get() open a new connection for each request; call() adds the check for status 200 and parses
 * the body, and ok() also demands acceptance. join() must come before calls that need a player,
 * since it stores the key that post() sends along.
 */
#include "tests/server/Client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

std::vector<Answer> Answer::list(const std::string& key) const {
    std::vector<Answer> items;
    for (const picojson::value& item : json.get(key).get<picojson::array>()) items.push_back({item});
    return items;
}

Connection::Reply Client::post(const std::string& operation, const std::string& form) const {
    // Without a form the length header is left out altogether.
    const std::string length = form.empty() ? "" : fmt::format("Content-Length: {}\r\n", form.size());
    return Connection(url).exchange(fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: harbour.example:80\r\nx-key: {}\r\n{}\r\n{}", operation, key, length, form));
}

Connection::Reply Client::get(const std::string& target) const {
    return Connection(url).exchange(fmt::format("GET {} HTTP/1.1\r\nHost: harbour.example\r\n\r\n", target));
}

Answer Client::call(const std::string& operation, const std::string& form) const {
    const Connection::Reply reply = post(operation, form);
    EXPECT_EQ(reply.status, 200) << operation;
    Answer answer;
    // parse() returns an empty string on success. A failure is only recorded here, and reading a
    // key from the answer then throws.
    EXPECT_EQ(picojson::parse(answer.json, reply.body), "") << operation;
    return answer;
}

Answer Client::ok(const std::string& operation, const std::string& form) const {
    const Answer answer = call(operation, form);
    EXPECT_EQ(answer.outcome(), "OK") << operation << ' ' << form;
    return answer;
}

void Client::join(const std::string& nickname) {
    key = ok("regist.api", "nickname=" + percentEncode(nickname)).text("key");
    login();
}

Answer Client::login(const std::string& language) const {
    // Sent from a client without a key, so the server has to find the player by the key in the
    // form alone.
    return Client{url}.ok("login.api", fmt::format("key={}&lang={}", key, language));
}

std::string percentEncode(const std::string& text) {
    std::string encoded;
    // Encodes every byte, even plain letters: "A" becomes %41, and "あ" becomes %E3%81%82.
    for (const unsigned char byte : text) encoded += fmt::format("%{:02X}", byte);
    return encoded;
}
