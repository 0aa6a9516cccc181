#include "engine/text/Font.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Singleton.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <filesystem>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int UnitsPerPixel = 64;

struct MediumFont : Font {
    MediumFont() : Font("Mplus1-Medium.otf") {}
};

struct BoldFont : Font {
    BoldFont() : Font("Mplus1-Bold.otf") {}
};

std::string findInstalled(const std::string& fileName) {
    namespace fs = std::filesystem;
    const char* home = std::getenv("HOME");
    const fs::path ownFonts = fs::path(home ? home : "/") / ".local/share/fonts";
    for (const fs::path& root : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts"), ownFonts}) {
        std::error_code error;
        fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path();
        }
    }
    return {};
}

/// Control characters and the invisible marks of joining and variation take no room.
bool isInvisible(char32_t character) {
    return character < U' ' || character == 0x7F || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

Image whiteWithCoverage(const FT_Bitmap& bitmap) {
    // The empty rim gives the edges of a scaled letter something to fade into.
    Image image({static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2});
    for (int y = 0; y < image.height() - 2; ++y) {
        for (int x = 0; x < image.width() - 2; ++x) {
            image.at(x + 1, y + 1) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
        }
    }
    return image;
}

} // namespace

Font& Font::named(const std::string& name) {
    if (name.find("Bold") != std::string::npos) return *Singleton<BoldFont>::get();
    return *Singleton<MediumFont>::get();
}

Font::Font(const std::string& fileName) {
    FT_Init_FreeType(&m_library);
    if (!addFace(fileName)) reportMissing("font (of the package fonts-mplus)", fileName);
    addFace("DejaVuSans.ttf"); // for the stars, notes and arrows that players put in their names
}

Font::~Font() {
    FT_Done_FreeType(m_library);
}

bool Font::addFace(const std::string& fileName) {
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, findInstalled(fileName).c_str(), 0, &face) != 0) return false;
    m_faces.push_back(face);
    return true;
}

/// Null for a character that is not drawn. One that no face has gets the first face's box.
FT_Face Font::faceFor(char32_t character) const {
    if (m_faces.empty() || isInvisible(character)) return nullptr;
    const auto found =
        std::ranges::find_if(m_faces, [=](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
    return found == m_faces.end() ? m_faces.front() : *found;
}

/// The typeface lacks most full-width signs and letters, so their ASCII twins stand in.
char32_t Font::drawnAs(char32_t character) const {
    const bool isFullWidth = character >= U'！' && character <= U'～';
    if (!isFullWidth || m_faces.empty() || FT_Get_Char_Index(m_faces.front(), character) != 0) return character;
    return character - U'！' + U'!';
}

float Font::advance(char32_t character) {
    character = drawnAs(character);
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (const FT_Face face = isNew ? faceFor(character) : nullptr) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

float Font::width(std::u32string_view text, float fontSize) {
    float total = 0;
    for (const char32_t character : text) total += advance(character) * fontSize;
    return total;
}

const Font::Glyph& Font::glyph(char32_t character, float pixelSize, int phase) {
    // Resizing the window leaves letters of sizes behind that nobody will ask for again.
    constexpr std::size_t MaxGlyphs = 4096;
    if (m_glyphs.size() > MaxGlyphs) forgetGlyphs();

    const long size = std::lround(pixelSize * UnitsPerPixel);
    const auto [entry, isNew] = m_glyphs.try_emplace({character, size, phase});
    if (isNew) entry->second = rasterise(drawnAs(character), size, phase);
    return entry->second;
}

Font::Glyph Font::rasterise(char32_t character, long size, int phase) {
    const FT_Face face = faceFor(character);
    if (!face || FT_Set_Char_Size(face, 0, size, 0, 0) != 0) return {};
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlot slot = face->glyph;
    FT_Outline_Translate(&slot->outline, phase * UnitsPerPixel / Phases, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || slot->bitmap.rows == 0) return {};
    return {Texture::createFromImage(whiteWithCoverage(slot->bitmap)), slot->bitmap_left - 1, slot->bitmap_top + 1};
}

} // namespace engine
