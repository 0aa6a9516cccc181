#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One thing that a web page shows; they stand one below the other.
struct WebBlock {
    enum class Kind { Title, Heading, Text, Picture, Rule };

    Kind kind;
    /// For a picture, what to show when it cannot be loaded.
    std::string text = {};
    /// Where a tap leads, as written in the page; empty for no link.
    std::string link = {};
    /// A picture's address as written in the page, and its width in points (0 when the page gives none).
    std::string source = {};
    float width = 0;

    bool operator==(const WebBlock&) const = default;
};

/// Reduces HTML, however sloppy, to its blocks. Scripts, styles and everything else unseen are dropped.
std::vector<WebBlock> parseWebPage(std::string_view html);

} // namespace engine
