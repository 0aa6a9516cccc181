#pragma once

#include <string>

/// A plain TCP connection to a server on the loopback interface, so that tests decide every byte that is sent.
class Connection {
public:
    struct Reply {
        int status = -1; ///< -1 when no complete answer came
        std::string body;
    };

    /// To the port of this URL.
    explicit Connection(const std::string& url);
    Connection(const Connection&) = delete;
    ~Connection();

    void send(const std::string& bytes);
    /// Fewer bytes when the server closes the connection first.
    std::string receive(std::size_t count);
    /// Sends one HTTP request and reads its answer.
    Reply exchange(const std::string& request);

private:
    int m_socket;
};
