/*
 * Answers scripted HTTP requests, one for each connection, and keeps a record of them. On the
 * listener's thread `serve` reads the head, then as many body bytes as it announces, lets
 * `answerFor` choose the answer and writes what `format` makes of it. The test's thread calls
 * `answer` and `requests` meanwhile, so the mutex guards the map and the record.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <sstream>

namespace {

std::string format(const LoopbackHttpServer::Answer& answer) {
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\n";
    for (const std::string& line : answer.headerLines) text += line + "\r\n";
    text += "Connection: close\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n";
    // The length announced above is that of the whole body: a cut body of 10 bytes announces 10
    // and sends 5, so the client can tell that it is incomplete.
    const bool cut = answer.fault == LoopbackHttpServer::Fault::CutShort;
    return text + answer.body.substr(0, cut ? answer.body.size() / 2 : answer.body.size());
}

} // namespace

LoopbackHttpServer::Request LoopbackHttpServer::Request::fromHead(const std::string& head) {
    Request request;
    std::istringstream lines(head);
    std::string line;
    lines >> request.method >> request.path;
    // Drops the rest of the request line, so that the loop starts at the first header line.
    std::getline(lines, line);
    while (std::getline(lines, line) && line != "\r") request.headerLines.push_back(line.substr(0, line.find('\r')));
    return request;
}

std::optional<std::string> LoopbackHttpServer::Request::header(const std::string& name) const {
    for (const std::string& line : headerLines) {
        if (!line.starts_with(name + ":")) continue;
        // A header with nothing but spaces after the colon gives an empty string, and a missing
        // one nullopt. The name must match in case too.
        const size_t value = line.find_first_not_of(' ', name.size() + 1);
        return value == std::string::npos ? "" : line.substr(value);
    }
    return std::nullopt;
}

void LoopbackHttpServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(m_mutex);
    m_answers[path] = std::move(answer);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackHttpServer::serve(LoopbackListener::Connection& connection) {
    std::string head;
    if (!connection.readHttpHead(head)) return;
    Request request = Request::fromHead(head);
    if (!connection.read(request.body, std::stoul(request.header("Content-Length").value_or("0")))) return;

    const Answer answer = answerFor(request);
    if (answer.fault == Fault::Stall) {
        connection.read(head, 1); // Nothing more comes, so this lasts until the client hangs up.
    } else if (answer.fault != Fault::Drop) {
        connection.write(format(answer));
    }
}

LoopbackHttpServer::Answer LoopbackHttpServer::answerFor(const Request& request) {
    {
        // The lock ends with this block, before the handler runs, so a handler may call `requests`
        // or `answer` itself.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (const auto fixed = m_answers.find(request.path); fixed != m_answers.end()) return fixed->second;
    }
    return m_handler ? m_handler(request) : Answer{.status = 404};
}
