/*
 * Starts the server from the command line and keeps it running until SIGINT or SIGTERM. Defaults
 * are worked out first, the options replace them, and the stop signals are blocked before the
 * server starts. After that main prints the URL and sleeps until a signal comes.
 */
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/Server.h"

namespace {

namespace fs = std::filesystem;

fs::path defaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With only HOME=/home/player the result is
    // /home/player/.local/share/zoruma-server; without HOME too, the path starts at the current
    // folder.
    return (dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share") /
           "zoruma-server";
}

fs::path packageBesideProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "package";
}

/// Must come before any thread starts, so that only `sigwait` sees these signals.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    server::Options options{.listen = "127.0.0.1:8780",
                            .dataDirectory = defaultDataDirectory(),
                            .packageDirectory = packageBesideProgram()};

    CLI::App app("The server of Zoruma's Treasure Barrel. Players join it with: zoruma --server URL");
    app.add_option("--listen", options.listen, "Where to listen; 0.0.0.0:8780 lets other computers in")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDirectory, "Where the accounts are kept")
        ->type_name("DIR")
        ->check([](const std::string& path) { return path.empty() ? "must name a folder" : ""; })
        ->capture_default_str();
    app.add_option("--trusted-proxy", options.trustedProxies,
                   "A proxy in front of the server, such as 127.0.0.1, whose X-Forwarded-For, X-Forwarded-Proto and "
                   "X-Forwarded-Host are believed; may be given more than once")
        ->type_name("ADDRESS");
    // Returns from main after --help or a bad option, before anything has been started.
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    const auto [running, error] = server::Server::start(options);
    if (!running) {
        fmt::print(stderr, "{}\n", error);
        return EXIT_FAILURE;
    }
    fmt::print("{}\n", running->url());
    // Output to a pipe is held back in a buffer, so a program that waits for the URL would not see
    // it without this.
    std::fflush(stdout);

    int signal = 0;
    // A signal that came while the server was starting is still pending and ends the wait at once.
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}
