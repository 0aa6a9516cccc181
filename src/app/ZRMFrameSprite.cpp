/*
 * Keeps the loaded pictures as a queue whose front is shown next. A scheduled tick shows the front
 * and rotates it to the back, so no separate index is needed.
 */
#include "app/ZRMFrameSprite.h"

#include "engine/render/TextureCache.h"

bool ZRMFrameSprite::init(const std::vector<std::string>& files) {
    // Set before `resetFile`, since `removeTextures` clears the cache entries through it.
    m_cache = &TextureCache::shared();
    resetFile(files);
    return !m_frames.empty();
}

void ZRMFrameSprite::resetFile(const std::vector<std::string>& files) {
    removeTextures();
    for (const std::string& file : files) addTextureWithFileName(file);
    setTexture(getTextureWithIndex(0));
}

void ZRMFrameSprite::addTextureWithFileName(const std::string& file) {
    if (Texture* frame = TextureCache::shared().load(file)) m_frames.push_back(frame);
}

void ZRMFrameSprite::removeTextures() {
    for (const Texture* frame : std::exchange(m_frames, {})) {
        if (m_cache) m_cache->remove(frame);
    }
}

void ZRMFrameSprite::startAnimation(float interval, int loops) {
    if (m_frames.size() < 2) return;
    // Three pictures and two loops make 6 ticks.
    m_remainingTicks = loops < 1 ? Endless : loops * static_cast<int>(m_frames.size());
    schedule(&ZRMFrameSprite::changeTexture, Timing::every(interval));
}

void ZRMFrameSprite::stopAnimation() {
    unschedule(&ZRMFrameSprite::changeTexture);
}

void ZRMFrameSprite::changeTexture() {
    if (m_frames.empty()) return;
    setTexture(m_frames.front());
    std::rotate(m_frames.begin(), m_frames.begin() + 1, m_frames.end());
    // Endless is -1, so the first test keeps it from ever counting down to a stop.
    if (m_remainingTicks > 0 && --m_remainingTicks == 0) stopAnimation();
}
