#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct World;

struct Options {
    std::string listen = "127.0.0.1:0";     ///< HOST:PORT; port 0 takes any free one
    std::filesystem::path dataDirectory;    ///< holds the accounts; when empty they live in memory only
    std::filesystem::path packageDirectory; ///< holds the resource folders "hd" and "half"; when empty none is served
    std::optional<std::uint32_t> seed;      ///< makes treasures, draws and smiths repeat; keys are always random
    std::optional<std::chrono::system_clock::time_point> time; ///< starts with the clock stopped at this time
    /// The IPv4 and IPv6 addresses of the proxies in front of the server, whose forwarded headers are believed.
    std::vector<std::string> trustedProxies{};
};

/// The game's server: the operations under /api/, the resource folders under /res/, the recommended-apps page and the
/// online battle's socket at /battle.
///
/// It works on one thread of its own from `start` until it is destroyed. Its members may be called from any other.
class Server {
public:
    struct StartResult {
        std::unique_ptr<Server> server; ///< null when it could not start
        std::string error;              ///< why not, as a sentence for the user
    };

    static StartResult start(const Options& options);
    ~Server();

    /// Where it listens, such as "http://127.0.0.1:40123".
    const std::string& url() const;

    const World& world() const;

    std::chrono::system_clock::time_point now() const;

    /// Stops the clock at this time. On return every timer that came due has run and its frames have been sent. Cheap
    /// enough to call for every frame of a stepped run.
    void setTime(std::chrono::system_clock::time_point time);

private:
    friend class TestAccess;
    struct Parts;

    explicit Server(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_parts;
};

} // namespace server
