#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Weak.h"
#include "engine/render/Texture.h"

#include <list>
#include <unordered_map>

namespace engine {

class PictureDecoder;
struct TrimmedPicture;

/// Keeps one texture for each picture file, so that all who show a picture share it. A texture that is removed lives on
/// for as long as something holds it.
///
/// While there is a window, a picture that is loaded is decoded in the background straight away, and put on its page a
/// few frames later: a scene is built as the fade to it begins, and its first frame then finds its pictures ready. One
/// that is shown sooner is decoded there and then, as without a window.
class TextureCache : public Object {
public:
    /// Gets null when the picture cannot be loaded.
    using Callback = std::function<void(Texture*)>;

    static TextureCache& shared();

    TextureCache();
    ~TextureCache() override;

    /// Null, and reported, when the file is missing or damaged.
    Texture* load(const std::string& file);

    /// Decodes the picture in the background and calls back once on the main thread, in the order of asking. For a
    /// picture that is cached already it calls back before it returns. Capture a `Ref` to what the callback needs.
    void loadAsync(const std::string& file, Callback callback);

    /// The texture if it is cached; this never loads it.
    Texture* find(const std::string& file) const;

    void remove(const std::string& file);
    void remove(const Texture* texture);
    /// Drops the textures that nothing but the cache holds.
    void removeUnused();

    std::size_t count() const { return m_textures.size(); }

private:
    struct Request;
    struct Prefetch {
        std::string path;
        Weak<Texture> texture;
        bool started = false;
    };

    void feedDecoder();
    void finish(const std::shared_ptr<Request>& request, std::optional<TrimmedPicture> picture);
    void feedPrefetcher();
    void finishPrefetch(const std::shared_ptr<Prefetch>& prefetch, std::optional<TrimmedPicture> picture);

    std::unordered_map<std::string, Ref<Texture>> m_textures; ///< By full path.
    std::list<std::shared_ptr<Request>> m_requests;
    std::unique_ptr<PictureDecoder> m_decoder;
    /// A thread of its own, so that no picture asked for with a callback waits for these.
    std::list<std::shared_ptr<Prefetch>> m_prefetches;
    std::unique_ptr<PictureDecoder> m_prefetcher;
};

} // namespace engine
