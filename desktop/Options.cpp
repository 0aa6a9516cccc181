/*
 * Declares the command line options and checks their values while they are parsed. The results are
 * written straight into the caller's `Options`, so that object must outlive the parsing, and an
 * option that is not given leaves its field as it was.
 */
#include "desktop/Options.h"

#include "api/BuildSettings.h"

#include <CLI/CLI.hpp>

namespace desktop {
namespace {

engine::PixelSize parseSize(const std::string& text) {
    constexpr int Narrowest = 160;
    constexpr int Longest = 4096;

    engine::PixelSize size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.width >> separator >> size.height;
    // Reading the height must use up the text, so "640x960px" is refused.
    if (!stream || !stream.eof() || separator != 'x') throw CLI::ValidationError("--size", "write it as 640x960");
    if (size.width < Narrowest || size.width > Longest || size.height > Longest) {
        throw CLI::ValidationError("--size", fmt::format("each side is {} to {} pixels", Narrowest, Longest));
    }
    // The screens are laid out for 320 points across and 480 to 720 down.
    if (size.height < size.width * 3 / 2 || size.height > size.width * 9 / 4) {
        throw CLI::ValidationError("--size", "the height is 1.5 to 2.25 times the width, as on a phone");
    }
    return size;
}

// Tries the address on a separate `BuildSettings`, so the current one stays unchanged. CLI11 takes
// an empty answer as valid and any other as the error to show.
std::string checkServerUrl(const std::string& url) {
    return BuildSettings().useServer(url) ? "" : "it starts with http:// or https://";
}

} // namespace

void addOptions(CLI::App& parser, Options& options) {
    parser.add_option("--lang", options.language, "The language; by default that of your locale")
        ->check(CLI::IsMember({"ja", "en"}));
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The size of the screen in pixels; by default 640x960")
        ->type_name("WxH");
    parser.add_option("--data-dir", options.dataDirectory, "Where the account and the downloads are kept")
        ->type_name("DIR");
    parser.add_option("--server", options.serverUrl, "A zoruma-server to play on; by default the game runs its own")
        ->type_name("URL")
        ->check(checkServerUrl);
}

} // namespace desktop
