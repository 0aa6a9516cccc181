#include "engine/render/TextureCache.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePages.h"

namespace engine {

/// What an asynchronous load leaves on the main thread, for counted objects must not travel to the decoder's.
struct TextureCache::Request {
    std::string path;
    Ref<Texture> texture;
    Callback callback;
    bool decoding = false;
    bool started = false;

    std::int64_t pixelsToDecode() const {
        return decoding ? std::int64_t{texture->pixelSize().width} * texture->pixelSize().height : 0;
    }
};

TextureCache& TextureCache::shared() {
    return *Singleton<TextureCache>::get();
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    Texture* texture = Texture::createFromFile(file);
    if (!texture) return nullptr;
    const std::string path = Files::fullPath(file);
    m_textures.emplace(path, texture);
    if (const Renderer* renderer = Renderer::current(); renderer && renderer->pages().allows(texture->pixelSize())) {
        m_prefetches.push_back(std::make_shared<Prefetch>(Prefetch{path, texture}));
        feedPrefetcher();
    }
    return texture;
}

void TextureCache::loadAsync(const std::string& file, Callback callback) {
    if (Texture* cached = find(file)) return callback(cached);

    const auto request =
        std::make_shared<Request>(Request{Files::fullPath(file), Texture::createFromFile(file), std::move(callback)});
    m_requests.push_back(request);

    // With nothing to decode, or no window to decode for, a request still queues up, so that the order holds.
    request->decoding = request->texture && Renderer::current();
    feedDecoder();
}

/// What the decoder has finished is all uploaded in one frame, so it is given only as much as a frame can take.
void TextureCache::feedDecoder() {
    constexpr std::int64_t MostPixelsAtOnce = 2'000'000;
    if (!m_decoder) m_decoder = std::make_unique<PictureDecoder>();

    std::int64_t pixels = 0;
    for (const auto& request : m_requests) {
        pixels += request->pixelsToDecode();
        if (pixels > MostPixelsAtOnce && request != m_requests.front()) return;
        if (std::exchange(request->started, true)) continue;
        m_decoder->decode(request->decoding ? request->path : "",
                          [this, pending = std::weak_ptr(request)](auto picture) {
                              if (const auto stillWanted = pending.lock()) finish(stillWanted, std::move(picture));
                          });
    }
}

void TextureCache::finish(const std::shared_ptr<Request>& request, std::optional<TrimmedPicture> picture) {
    m_requests.remove(request);
    feedDecoder();
    const bool undecodable = request->decoding && !picture;
    if (undecodable) reportDamaged(request->path, "its pixels cannot be decoded");
    if (undecodable || !request->texture) return request->callback(nullptr);

    const auto [entry, isNew] = m_textures.emplace(request->path, request->texture);
    if (Renderer* renderer = Renderer::current(); renderer && picture && isNew) {
        request->texture->setRegion(renderer->pages().place(std::move(*picture)));
    }
    request->callback(entry->second);
}

/// Each frame uploads what has been decoded since the last, so the decoding runs only a little ahead. A texture that
/// has gone, or that has been shown already, is skipped.
void TextureCache::feedPrefetcher() {
    constexpr std::int64_t MostPixelsAtOnce = 1'000'000;
    if (!m_prefetcher) m_prefetcher = std::make_unique<PictureDecoder>();

    std::erase_if(m_prefetches, [](const auto& prefetch) {
        const Texture* texture = prefetch->texture.get();
        return !prefetch->started && (!texture || texture->isPlaced());
    });
    std::int64_t pixels = 0;
    for (const auto& prefetch : m_prefetches) {
        const Texture* texture = prefetch->texture.get();
        if (texture) pixels += std::int64_t{texture->pixelSize().width} * texture->pixelSize().height;
        if (pixels > MostPixelsAtOnce && prefetch != m_prefetches.front()) return;
        if (std::exchange(prefetch->started, true)) continue;
        m_prefetcher->decode(prefetch->path, [this, pending = std::weak_ptr(prefetch)](auto picture) {
            if (const auto stillWanted = pending.lock()) finishPrefetch(stillWanted, std::move(picture));
        });
    }
}

/// A picture that cannot be decoded is left to the first frame that shows it, which reports it.
void TextureCache::finishPrefetch(const std::shared_ptr<Prefetch>& prefetch, std::optional<TrimmedPicture> picture) {
    m_prefetches.remove(prefetch);
    Texture* texture = prefetch->texture.get();
    Renderer* renderer = Renderer::current();
    if (texture && !texture->isPlaced() && renderer && picture) {
        texture->setRegion(renderer->pages().place(std::move(*picture)));
    }
    feedPrefetcher();
}

Texture* TextureCache::find(const std::string& file) const {
    const auto entry = m_textures.find(Files::fullPath(file));
    return entry == m_textures.end() ? nullptr : entry->second.get();
}

void TextureCache::remove(const std::string& file) {
    m_textures.erase(Files::fullPath(file));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
