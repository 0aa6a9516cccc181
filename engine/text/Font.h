#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <map>
#include <tuple>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A typeface with Japanese and Latin letters: it measures characters and makes their pictures.
class Font : public Object {
public:
    /// A letter is drawn at one of this many places within a pixel, which keeps small text evenly spaced.
    static constexpr int Phases = 3;

    struct Glyph {
        Ref<Texture> texture; ///< Null for a blank.
        int left = 0;         ///< Pixels from the pen to the picture's left edge,
        int top = 0;          ///< and from the baseline up to its top edge.
    };

    /// M PLUS 1 stands in for every name: its bold weight for a name with "Bold" in it, else its medium one.
    static Font& named(const std::string& name);

    /// A font whose file is not installed is reported, and makes do with what there is.
    explicit Font(const std::string& fileName);
    ~Font() override;

    /// How far the pen moves, as a share of the font size.
    float advance(char32_t character);
    float width(std::u32string_view text, float fontSize);

    /// Valid until the next call.
    const Glyph& glyph(char32_t character, float pixelSize, int phase);
    /// Drops the pictures made so far; those that a label holds live on.
    void forgetGlyphs() { m_glyphs.clear(); }

private:
    bool addFace(const std::string& fileName);
    char32_t drawnAs(char32_t character) const;
    FT_FaceRec_* faceFor(char32_t character) const;
    Glyph rasterise(char32_t character, long size, int phase);

    FT_LibraryRec_* m_library = nullptr;
    std::vector<FT_FaceRec_*> m_faces; ///< The typeface, and after it the one for symbols that it lacks.
    std::unordered_map<char32_t, float> m_advances;
    std::map<std::tuple<char32_t, long, int>, Glyph> m_glyphs;
};

} // namespace engine
