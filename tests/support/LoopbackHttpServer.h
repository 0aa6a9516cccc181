#pragma once

#include "tests/support/LoopbackListener.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// A scripted HTTP server on a free loopback port, which remembers what it was asked.
///
///     LoopbackHttpServer server;
///     server.answer("/getStatus.api", {.body = R"({"status":"OK"})"});
///     ... send to server.url("/getStatus.api") ...
///     EXPECT_EQ(server.requests().at(0).header("x-key"), "1234");
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::vector<std::string> headerLines;
        std::string body;

        /// From the request line and the header lines.
        static Request fromHead(const std::string& head);
        /// The value of the first header of exactly that name.
        std::optional<std::string> header(const std::string& name) const;
    };

    enum class Fault {
        None,
        Drop,     ///< Hangs up without answering.
        CutShort, ///< Hangs up halfway through the body.
        Stall,    ///< Says nothing until the client gives up.
    };

    struct Answer {
        int status = 200;
        std::string body = {};
        std::vector<std::string> headerLines = {};
        Fault fault = Fault::None;
    };

    /// Runs on the server's thread.
    using Handler = std::function<Answer(const Request&)>;

    /// The handler gets the requests for paths that have no fixed answer; without one they get a 404.
    explicit LoopbackHttpServer(Handler handler = {}) : m_handler(std::move(handler)) {}

    /// Answers the path this way from now on.
    void answer(const std::string& path, Answer answer);

    int port() const { return m_listener.port(); }
    std::string url(const std::string& path = "/") const;
    std::vector<Request> requests() const;

    /// An address at which every connection is refused.
    static std::string deadUrl(const std::string& path = "/") { return "http://127.0.0.1:1" + path; }

private:
    void serve(LoopbackListener::Connection& connection);
    Answer answerFor(const Request& request);

    Handler m_handler;
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<Request> m_requests;
    LoopbackListener m_listener{[this](LoopbackListener::Connection& connection) { serve(connection); }};
};
