/*
 * Reads the options, then sets up what the game needs step by step and runs its window. A step
 * that fails prints its reason and ends the program with a failure code.
 */
#include "desktop/DataDirectory.h"
#include "desktop/Game.h"
#include "desktop/GameWindow.h"
#include "engine/render/Renderer.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

int fail(const std::string& message) {
    fmt::print(stderr, "zoruma: {}\n", message);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    using namespace desktop;

    Options options{.dataDirectory = DataDirectory::defaultPath()};
    CLI::App parser("Zoruma's Treasure Barrel", "zoruma");
    addOptions(parser, options);
    // The macro returns from `main` by itself after a bad option or a request for help.
    CLI11_PARSE(parser, argc, argv);

    if (!std::filesystem::exists(Game::packagePath() + "/string_en.xml")) {
        return fail(fmt::format("The game's assets are not in {}. Run ./play to build them.", Game::packagePath()));
    }

    std::string error;
    const auto data = DataDirectory::open(options.dataDirectory, error);
    if (!data) return fail(error);

    const auto renderer = engine::Renderer::create({.size = options.size}, error);
    if (!renderer) return fail(error);

    // Declared outside the `if` and before the game, so that the server outlives the game that
    // talks to it.
    server::Server::StartResult own;
    if (options.serverUrl.empty()) {
        own = server::Server::start({.dataDirectory = data->serverPath(), .packageDirectory = Game::packagePath()});
        if (!own.server) return fail(own.error);
        options.serverUrl = own.server->url();
    }

    Game game(options, true);
    GameWindow(game, *renderer).run();
}
