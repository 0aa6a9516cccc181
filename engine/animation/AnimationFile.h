#pragma once

#include "engine/animation/AnimationSection.h"

#include <map>

namespace engine {

/// The contents of one ".sam" file. It never changes once read, so all nodes that play it share it.
class AnimationFile : public Object {
public:
    /// Null, and reported, when the file is missing or damaged.
    static AnimationFile* create(const std::string& file) { return make<AnimationFile>(file); }
    bool init(const std::string& file);

    /// The file's base name.
    const std::string& name() const { return m_name; }
    Size canvas() const { return m_canvas; }
    /// Null when there is none of that name; of a picture only the base name counts.
    const AnimationSection* section(const std::string& name) const;
    const AnimationPicture* picture(const std::string& name) const;

private:
    class Reader;

    std::string m_name;
    Size m_canvas;
    std::map<std::string, AnimationPicture> m_pictures;
    std::map<std::string, AnimationSection> m_sections;
};

} // namespace engine
