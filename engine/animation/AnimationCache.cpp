/*
 * Keeps parsed animation files under their full paths. Loading, unloading and looking up all
 * resolve the name first, so two names that lead to the same path share one entry.
 */
#include "engine/animation/AnimationCache.h"

#include "engine/animation/AnimationFile.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

namespace engine {

AnimationCache& AnimationCache::shared() {
    return *Singleton<AnimationCache>::get();
}

AnimationFile* AnimationCache::load(const std::string& file) {
    const std::string path = Files::fullPath(file);
    if (AnimationFile* known = m_files.find(path)) return known;

    AnimationFile* loaded = AnimationFile::create(path);
    // A failed load is not stored, so the next request tries again.
    if (loaded) m_files.set(path, loaded);
    return loaded;
}

void AnimationCache::unload(const std::string& file) {
    m_files.erase(Files::fullPath(file));
}

void AnimationCache::unloadAll() {
    m_files.clear();
}

bool AnimationCache::isLoaded(const std::string& file) const {
    return m_files.contains(Files::fullPath(file));
}

} // namespace engine
