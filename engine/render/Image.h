#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One pixel of an Image. Its colour is not multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    Pixel premultiplied() const {
        const auto scale = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
        return {scale(r), scale(g), scale(b), a};
    }

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels, counted from the top-left corner of a picture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory, rows from the top. It reads PNG and JPEG, writes PNG, and may be used on any thread.
class Image {
public:
    /// Larger pictures are refused, so that a damaged header cannot ask for gigabytes.
    static constexpr int MaxSide = 8192;

    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});

    static std::optional<Image> decode(std::string_view encoded);
    static std::optional<Image> load(const std::string& path);

    /// The size of a picture, told by its header alone. Nothing when it is no PNG or JPEG, or is cut short.
    static std::optional<PixelSize> measure(std::string_view encoded);
    static std::optional<PixelSize> measureFile(const std::string& path);

    bool savePng(const std::string& path) const;

    PixelSize size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    std::span<Pixel> pixels() { return m_pixels; }
    Pixel& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_size.width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_size.width + x]; }

    bool operator==(const Image&) const = default;

private:
    PixelSize m_size;
    std::vector<Pixel> m_pixels;
};

} // namespace engine
