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
    if (texture) m_textures.emplace(Files::fullPath(file), texture);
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
