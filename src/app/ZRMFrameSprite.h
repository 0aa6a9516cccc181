#pragma once

#include "engine/scene/Sprite.h"
#include "tavlo/Prelude.h"

namespace engine {
class TextureCache;
}

/// A sprite that flips through a list of pictures. A picture that does not load is left out. When the sprite goes, its
/// pictures leave the texture cache with it.
class ZRMFrameSprite : public Sprite {
public:
    /// Null when not one of the pictures loads.
    static ZRMFrameSprite* create(const std::vector<std::string>& files) { return make<ZRMFrameSprite>(files); }
    bool init(const std::vector<std::string>& files);

    /// Flips every `interval` seconds, through all pictures `loops` times or, below 1, for ever.
    void startAnimation(float interval, int loops = Endless);
    void stopAnimation();

    /// Replaces the pictures and shows the first. An animation that runs goes on.
    void resetFile(const std::vector<std::string>& files);
    void addTextureWithFileName(const std::string& file);
    /// Counted from the picture that comes next; null past the end.
    Texture* getTextureWithIndex(int index) const { return objectAt(m_frames, index); }
    void removeTextures();

protected:
    ~ZRMFrameSprite() override { removeTextures(); }

private:
    static constexpr int Endless = -1;

    void changeTexture();

    Array<Texture> m_frames;
    /// Weak, because the cache may go first when the game ends.
    Weak<TextureCache> m_cache;
    int m_remainingTicks = Endless;
};
