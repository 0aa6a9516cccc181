#pragma once

#include <string>

/// A plain TCP connection to a server on the loopback interface, so that tests decide every byte that is sent.
class Connection {
public:
    struct Reply {
        int status = -1; ///< -1 when no complete answer came
        std::string body;
    };

    /// To the port of this URL, from this address of the loopback interface.
    explicit Connection(const std::string& url, const std::string& from = "127.0.0.1");
    Connection(const Connection&) = delete;
    ~Connection();

    void send(const std::string& bytes);
    /// Fewer bytes when the server closes the connection first.
    std::string receive(std::size_t count);
    /// Whether the server has closed it, or does so within that time.
    bool isClosedWithin(int milliseconds);
    /// Sends one HTTP request and reads its answer.
    Reply exchange(const std::string& request);
    /// Asks for the battle socket at /battle, with these further header lines, each ending in CR LF. Its status is 101
    /// when the connection has become the socket.
    Reply openBattleSocket(const std::string& headers = "");

private:
    int m_socket;
};
