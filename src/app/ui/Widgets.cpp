/*
 * Makes and places the nodes of a screen. Both kinds of text label go through styledLabel and
 * differ only in the font, and views that wrap a picture load it with fileSprite first and take
 * their measures from its size.
 */
#include "app/ui/Widgets.h"

#include "engine/scene/Director.h"

namespace {

Label* styledLabel(const std::string& text, const char* font, float fontSize, const TextStyle& style) {
    Label* label = Label::create(text, font, fontSize, style.box, style.align, style.verticalAlign);
    label->setColor(style.color);
    return label;
}

} // namespace

Size windowSize() {
    return Director::shared().winSize();
}

void place(Node* node, Vec2 position, Vec2 anchor) {
    if (dynamic_cast<TVLView*>(node)) {
        // At position zero the frame's origin is just the offset between the view's position and
        // its lower left corner, so it can be taken off together with the wanted point of the
        // frame. With origin {0, 0}, size 100 by 40 and Anchor::Centre, the position {200, 100}
        // becomes {150, 80}.
        node->setPosition({});
        const Rect frame = node->frame();
        position -= frame.origin() + Vec2{frame.width * anchor.x, frame.height * anchor.y};
    } else {
        node->setAnchor(anchor);
    }
    node->setPosition(position);
}

Sprite* fileSprite(const std::string& file) {
    Sprite* sprite = Sprite::create();
    sprite->setPicture(file);
    return sprite;
}

Sprite* localizedSprite(const std::string& key) {
    return fileSprite(localized(key));
}

Size pictureSize(const std::string& file) {
    return fileSprite(file)->size();
}

TVLView* emptyView(Size size) {
    TVLView* view = TVLView::create();
    view->setSize(size);
    return view;
}

TVLView* pictureView(const std::string& file, int pictureTag) {
    Sprite* picture = fileSprite(file);
    TVLView* view = emptyView(picture->size());
    addTo(view, picture, pictureTag, view->size().centre());
    return view;
}

TVLButtonView* touchSink(Size size) {
    TVLButtonView* sink = TVLButtonView::buttonWithNode(Node::create(), nullptr, size);
    sink->setTouchDownEffectEnable(false);
    return sink;
}

TVLView* commentBalloon(const std::string& text, Color color, float fontSize) {
    enum Tag { Balloon = 1, Text };

    TVLView* holder = emptyView();
    const Size size = addTo(holder, fileSprite("zrm_r_tool_common_balloon.png"), Balloon)->size();
    // For a balloon of 120 by 60 the text box is 110 by 40 and is centred at {5, 8}. It then spans
    // -12 to 28 in height, which leaves the lowest 18 points free, and 10 on the left.
    const TextStyle style{.box = {size.width - 10, size.height * 2 / 3}, .color = color};
    addTo(holder, messageLabel(text, fontSize, style), Text, {5, size.height / 6 - 2});
    return holder;
}

Label* messageLabel(const std::string& text, float fontSize, const TextStyle& style) {
    return styledLabel(text, MessageFont, fontSize, style);
}

Label* boldLabel(const std::string& text, float fontSize, const TextStyle& style) {
    return styledLabel(text, BoldFont, fontSize, style);
}

AtlasLabel* digitLabel(const DigitAtlas& digits, const std::string& text) {
    AtlasLabel* label = AtlasLabel::create(text, digits.file, digits.cell, digits.first);
    // A failed create is replaced by an empty label, so callers need no null check.
    return label ? label : make<AtlasLabel>();
}

AtlasLabel* digitLabel(const DigitAtlas& digits, std::int64_t number) {
    return digitLabel(digits, std::to_string(number));
}

std::string outOf(std::int64_t count, std::int64_t total) {
    return std::to_string(count) + "/" + std::to_string(total);
}
