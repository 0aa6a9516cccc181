#pragma once

// The pieces that screens are put together from, and the few words that place them. See docs/screens.md.

#include "app/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "tavlo/TVLButtonView.h"
#include "tavlo/TVLLocalizedString.h"

Size windowSize();

/// The text, or the picture's file name, that the key stands for in the player's language.
inline std::string localized(const std::string& key) {
    return TVLLocalizedString::getStringForKey(key);
}

// Placing

/// Points of a node, as fractions of its size.
struct Anchor {
    static constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
    static constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

/// Puts that point of the node at the position. A view keeps its own anchor; any other node takes this one.
void place(Node* node, Vec2 position, Vec2 anchor);

/// Adds the child with the tag as its z-order too, and gives it back. Without an anchor, sprites and labels are placed
/// by their centre, views and buttons by their lower left corner.
template <class T>
T* addTo(Node* parent, T* child, int tag) {
    parent->addChild(child, tag, tag);
    return child;
}

template <class T>
T* addTo(Node* parent, T* child, int tag, Vec2 position) {
    if (child) child->setPosition(position);
    return addTo(parent, child, tag);
}

template <class T>
T* addTo(Node* parent, T* child, int tag, Vec2 position, Vec2 anchor) {
    if (child) place(child, position, anchor);
    return addTo(parent, child, tag);
}

/// Gives the node back at that scale.
template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}

/// Gives the node back, squeezed sideways if it is wider than that.
template <class T>
T* squeezed(T* node, float maxWidth) {
    if (node->width() > maxWidth) node->setScaleX(maxWidth / node->width());
    return node;
}

// Pictures. These are never null: a missing picture is reported and gives an empty sprite.

Sprite* fileSprite(const std::string& file);
Sprite* localizedSprite(const std::string& key);
Size pictureSize(const std::string& file);

// Views

TVLView* emptyView(Size size = {});
/// A view of the picture's size, with the picture as its child of that tag.
TVLView* pictureView(const std::string& file, int pictureTag);
/// An invisible area that keeps touches from what lies under it.
TVLButtonView* touchSink(Size size = windowSize());
/// A speech balloon with the text, centred on the origin of a view of no size.
TVLView* commentBalloon(const std::string& text, Color color, float fontSize = 14);

// Texts

struct TextStyle {
    /// With a width the text wraps; with a height too it is aligned in the box. Otherwise it takes the room it needs.
    Size box;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    Color color = Color::White;
};

inline constexpr const char* MessageFont = "MS Pゴシック";
inline constexpr const char* BoldFont = "Arial-Bold";

Label* messageLabel(const std::string& text, float fontSize, const TextStyle& style = {});
/// For titles, names and numbers.
Label* boldLabel(const std::string& text, float fontSize, const TextStyle& style = {});

// Numbers

/// A picture of digits, with the size of its cells and the character in the first one.
struct DigitAtlas {
    const char* file;
    Size cell;
    char first;
};

struct Digits {
    static constexpr DigitAtlas White{"zrm_r_common_num_white.png", {9, 11}, '+'};
    static constexpr DigitAtlas Yellow{"zrm_r_common_num_yellow.png", {9, 11}, '+'};
    static constexpr DigitAtlas LargeWhite{"zrm_r_common_num_l_white.png", {13, 17}, '+'};
    static constexpr DigitAtlas LargeYellow{"zrm_r_common_num_l_yellow.png", {13, 17}, '+'};
    static constexpr DigitAtlas LargeBlue{"zrm_r_common_num_l_blue.png", {13, 17}, '+'};
    static constexpr DigitAtlas Strength{"zrm_r_num_str.png", {8, 11}, ','};
    static constexpr DigitAtlas BattleResult{"zrm_r_battle_result_info_num.png", {13, 19}, ','};
    static constexpr DigitAtlas Story{"zrm_r_ready_story_num.png", {13, 23}, '+'};
    static constexpr DigitAtlas Shop{"zrm_r_num_mkshop.png", {15, 20}, '+'};
};

/// Never null either: without its picture the label is empty.
AtlasLabel* digitLabel(const DigitAtlas& digits, const std::string& text);
AtlasLabel* digitLabel(const DigitAtlas& digits, std::int64_t number);
/// "3/5".
std::string outOf(std::int64_t count, std::int64_t total);
