#pragma once

#include "engine/core/Dictionary.h"

#include <string>

namespace engine {

class AnimationFile;

/// The animation files that have been read, so that each is parsed once however many nodes play it.
class AnimationCache : public Object {
public:
    static AnimationCache& shared();

    /// Null, and reported, when the file is missing or damaged.
    AnimationFile* load(const std::string& file);
    /// Nodes that play the file keep it for as long as they live.
    void unload(const std::string& file);
    void unloadAll();
    bool isLoaded(const std::string& file) const;

private:
    /// By full path.
    Dictionary<AnimationFile> m_files;
};

} // namespace engine
