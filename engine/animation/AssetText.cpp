/*
 * Parses colours strictly and finds pictures, preferring one that lies beside the file that names
 * it.
 */
#include "engine/animation/AssetText.h"

#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"

#include <charconv>

namespace engine {

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != std::string_view("#rrggbb").size() || !text.starts_with('#')) return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "#12g456" ends early
    // and is refused.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

Texture* loadPictureFor(const std::string& path, const std::string& picture) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which leaves the folder
    // empty.
    const std::string beside = path.substr(0, path.rfind('/') + 1) + picture;
    return TextureCache::shared().load(Files::exists(beside) ? beside : picture);
}

} // namespace engine
