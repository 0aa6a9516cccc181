#pragma once

#include "engine/render/Image.h"

#include <string>

namespace CLI {
class App;
}

namespace desktop {

/// What the command line says.
struct Options {
    /// "ja" or "en"; empty for the locale's.
    std::string language;
    /// The screen that the game lays itself out for.
    engine::PixelSize size{640, 960};
    std::string dataDirectory;
    /// A zoruma-server; empty to run one inside the game.
    std::string serverUrl;
};

/// Teaches the parser the game's options, which it then stores in `options`.
void addOptions(CLI::App& parser, Options& options);

} // namespace desktop
