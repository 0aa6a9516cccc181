/*
 * Reads PNG and JPEG through SDL_image into tightly packed RGBA rows, and writes PNG. Memory and
 * file input differ only in the stream that is opened; measuring and decoding both go through
 * `measureStream`, which checks the marks at both ends and the size in the header before any pixel
 * is decoded.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Stream openMemory(std::string_view bytes) {
    // The stream borrows the bytes. SDL makes none for zero bytes, and `measureStream` answers
    // that null with nothing.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Stream openFile(const std::string& path) {
    return {SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose};
}

std::string readAt(SDL_RWops* stream, Sint64 offset, std::size_t count) {
    std::string bytes(count, '\0');
    if (offset < 0 || SDL_RWseek(stream, offset, RW_SEEK_SET) < 0) return {};
    bytes.resize(SDL_RWread(stream, bytes.data(), 1, count));
    return bytes;
}

/// Whether the mark that closes a picture stands near the end of the stream: a download cut short lacks it.
bool endsWithMark(SDL_RWops* stream, std::string_view mark) {
    constexpr Sint64 TailLength = 256;
    // A stream of 1000 bytes is searched from 744 on, one of 100 bytes from 0.
    const Sint64 start = SDL_max(SDL_RWsize(stream) - TailLength, 0);
    return readAt(stream, start, TailLength).find(mark) != std::string::npos;
}

std::optional<PixelSize> measurePng(SDL_RWops* stream) {
    // A PNG has an 8-byte signature, then the first chunk's 4-byte length and 4-byte type, so
    // width and height start at 16.
    constexpr Sint64 SizeOffset = 16;
    if (!endsWithMark(stream, "IEND")) return std::nullopt;
    SDL_RWseek(stream, SizeOffset, RW_SEEK_SET);
    // Braces evaluate left to right, so the width is read first. A value beyond the range of int
    // turns negative and is refused by `measureStream`.
    return PixelSize{static_cast<int>(SDL_ReadBE32(stream)), static_cast<int>(SDL_ReadBE32(stream))};
}

bool isJpegFrameHeader(int marker) {
    constexpr int Baseline = 0xFFC0, Progressive = 0xFFC2;
    return marker >= Baseline && marker <= Progressive;
}

std::optional<PixelSize> measureJpeg(SDL_RWops* stream) {
    if (!endsWithMark(stream, "\xFF\xD9")) return std::nullopt;
    const Sint64 end = SDL_RWsize(stream);
    for (Sint64 segment = 2; segment < end;) {
        SDL_RWseek(stream, segment, RW_SEEK_SET);
        const int marker = SDL_ReadBE16(stream);
        const int length = SDL_ReadBE16(stream);
        if (isJpegFrameHeader(marker)) {
            SDL_ReadU8(stream); // bits per sample
            const int height = SDL_ReadBE16(stream);
            return PixelSize{SDL_ReadBE16(stream), height};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20. Even a length of 0 moves forward, so damaged data cannot loop forever.
        segment += 2 + length;
    }
    return std::nullopt;
}

std::optional<PixelSize> measureStream(SDL_RWops* stream) {
    if (!stream) return std::nullopt;
    const std::string start = readAt(stream, 0, 4);
    std::optional<PixelSize> size;
    if (start == "\x89PNG") size = measurePng(stream);
    if (start.starts_with("\xFF\xD8")) size = measureJpeg(stream);

    const auto isSound = [](int side) { return side > 0 && side <= Image::MaxSide; };
    return size && isSound(size->width) && isSound(size->height) ? size : std::nullopt;
}

/// SDL_image sets its codecs up on first use without a lock, so that is done here, once.
void prepareCodecs() {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Image> decodeStream(SDL_RWops* stream) {
    if (!measureStream(stream)) return std::nullopt;
    prepareCodecs();
    // Measuring left the stream somewhere inside, and SDL_image reads from where it stands.
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    // SDL_FALSE leaves the stream open, for its owner in the caller closes it.
    Surface surface{IMG_Load_RW(stream, SDL_FALSE), SDL_FreeSurface};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image({surface->w, surface->h});
    // Copied through SDL because the surface's rows may be padded to its pitch, while the image's
    // rows follow each other without gaps.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, &image.at(0, 0), surface->w * static_cast<int>(sizeof(Pixel)));
    return image;
}

} // namespace

Image::Image(PixelSize size, Pixel fill)
    : m_size(size), m_pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

std::optional<Image> Image::decode(std::string_view encoded) {
    return decodeStream(openMemory(encoded).get());
}

std::optional<Image> Image::load(const std::string& path) {
    return decodeStream(openFile(path).get());
}

std::optional<PixelSize> Image::measure(std::string_view encoded) {
    return measureStream(openMemory(encoded).get());
}

std::optional<PixelSize> Image::measureFile(const std::string& path) {
    return measureStream(openFile(path).get());
}

bool Image::savePng(const std::string& path) const {
    // A default-made image has no pixels to hand to SDL.
    if (m_pixels.empty()) return false;
    prepareCodecs();
    // SDL has no read-only surface, but saving leaves the pixels alone.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_pixels.data()), width(), height(), 32,
                                                             width() * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
