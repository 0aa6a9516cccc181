/*
 * Builds buttons from a node, a sprite or a file, tests touches against them and turns a touch
 * into press events. The factories lead into one another and end in the same background setter,
 * which finds the background again by its tag. A press begins only if the hit test succeeds; moves
 * then update whether the finger is inside, and the end reports that last result. The pressed flag
 * guards each later step, so touches that arrive after a release do nothing.
 */
#include "tavlo/TVLButtonBase.h"

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "tavlo/TVLButton.h"
#include "tavlo/TVLButtonView.h"

namespace Tavlo {
namespace {

Size sizeOf(const Sprite* sprite) {
    return sprite ? sprite->size() : Size{};
}

} // namespace

template <class Button, class Base, class Delegate>
Button* TVLButtonBase<Button, Base, Delegate>::button() {
    return make<Button>();
}

template <class Button, class Base, class Delegate>
Button* TVLButtonBase<Button, Base, Delegate>::buttonWithNode(Node* node, Delegate* delegate, Size size, int priority) {
    Button* made = button();
    // This call is virtual, so a button class can prepare the node in its own way before it is
    // added.
    made->setBackgroundWithNode(node, size);
    made->setDelegate(delegate);
    made->setPrioryty(priority);
    return made;
}

template <class Button, class Base, class Delegate>
Button* TVLButtonBase<Button, Base, Delegate>::buttonWithSprite(Sprite* sprite, Delegate* delegate, int priority) {
    return buttonWithNode(sprite, delegate, sizeOf(sprite), priority);
}

template <class Button, class Base, class Delegate>
Button* TVLButtonBase<Button, Base, Delegate>::buttonWithFile(const std::string& file, Delegate* delegate,
                                                              int priority) {
    return buttonWithSprite(Sprite::create(file), delegate, priority);
}

template <class Button, class Base, class Delegate>
Button* TVLButtonBase<Button, Base, Delegate>::alphaButtonWithFile(const std::string& file, Delegate* delegate,
                                                                   int priority) {
    Button* made = buttonWithFile(file, delegate, priority);
    // The picture's pixels are kept beside the sprite for the transparency test. Without a sprite
    // no mask is loaded, and the rectangle alone decides.
    if (made->getSprite()) made->m_alphaMask = Image::load(Files::fullPath(file));
    return made;
}

template <class Button, class Base, class Delegate>
Button* TVLButtonBase<Button, Base, Delegate>::alphaButtonWithNode(const std::string& file, Delegate* delegate,
                                                                   int priority) {
    return alphaButtonWithFile(file, delegate, priority);
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::setBackgroundWithNode(Node* node, Size size) {
    // The old background goes first, because the tag must lead to a single child.
    this->removeChildByTag(BackgroundTag);
    this->setSize(size);
    this->addChild(node, 0, BackgroundTag);
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::setBackgroundWithSprite(Sprite* sprite) {
    setBackgroundWithNode(sprite, sizeOf(sprite));
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::setBackgroundWithFile(const std::string& file) {
    setBackgroundWithSprite(Sprite::create(file));
}

template <class Button, class Base, class Delegate>
Sprite* TVLButtonBase<Button, Base, Delegate>::picture() const {
    // Null both without a background and for a node that is not a sprite. Colour, opacity, texture
    // and tint then skip the background.
    return dynamic_cast<Sprite*>(getSprite());
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::setColor(Color color) {
    Base::setColor(color);
    if (Sprite* sprite = picture()) sprite->setColor(color);
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::setOpacity(std::uint8_t opacity) {
    Base::setOpacity(opacity);
    if (Sprite* sprite = picture()) sprite->setOpacity(opacity);
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::setSpriteWithTexture(Texture* texture) {
    if (Sprite* sprite = picture(); sprite && texture) sprite->setTexture(texture);
}

template <class Button, class Base, class Delegate>
Vec2 TVLButtonBase<Button, Base, Delegate>::fromAnchor(const Touch* touch) const {
    // The anchor is a fraction of the size, while the rectangle is measured in points from the
    // anchor. In a button of 100 by 40 anchored at its middle, the local point (70, 20) becomes
    // (20, 0).
    const Vec2 anchorPoint{this->anchor().x * this->width(), this->anchor().y * this->height()};
    return this->worldToLocal(touch->location()) - anchorPoint;
}

template <class Button, class Base, class Delegate>
bool TVLButtonBase<Button, Base, Delegate>::containsTouchLocation(const Touch* touch) const {
    return rect().contains(fromAnchor(touch)) && containsTouchLocationWithAlpha(touch);
}

template <class Button, class Base, class Delegate>
bool TVLButtonBase<Button, Base, Delegate>::containsTouchLocationWithAlpha(const Touch* touch) const {
    const Rect area = rect();
    // Without a mask each point counts as solid. An empty area must leave here too, since its
    // width is a divisor below.
    if (!m_alphaMask || area.empty()) return true;

    const Vec2 point = fromAnchor(touch);
    // The scale is a whole number taken from the width and used for rows as well. An image 200
    // pixels wide on a 100 point button gives 2.
    const float pixelsPerPoint = std::round(m_alphaMask->width() / area.width);
    // The right and the lower edge belong to the button but lie one past the last pixel.
    const auto pixel = [&](float points, int pixels) {
        // At 2 pixels per point, 30.7 points are cut to 30 and give pixel 60. In an image 200
        // pixels wide, the edge at 100 points would give 200 and is held at 199.
        return static_cast<int>(std::clamp(std::trunc(points) * pixelsPerPoint, 0.f, pixels - 1.f));
    };
    const int column = pixel(point.x - area.x, m_alphaMask->width());
    // Rows are counted downwards from the top edge, whereas the point's y grows upwards.
    const int row = pixel(area.top() - point.y, m_alphaMask->height());
    return m_alphaMask->at(column, row).a != 0;
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::showPressed(bool pressed) {
    if (Sprite* sprite = picture(); sprite && m_touchDownEffect) sprite->setColor(pressed ? PressedTint : Color::White);
}

template <class Button, class Base, class Delegate>
bool TVLButtonBase<Button, Base, Delegate>::beginPress(Touch* touch) {
    if (!m_touchEnable || !containsTouchLocation(touch)) return false;
    // The state is set before the event goes out, so a delegate that takes the button off the
    // screen in its handler still gets a proper release in `onExit`.
    m_pressed = m_inside = true;
    showPressed(true);
    sendEvent(TVLButtonViewEventTouchDown, touch);
    return true;
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::movePress(Touch* touch) {
    // A press may have been dropped by `onExit` while the finger is still down.
    if (!m_pressed) return;
    m_inside = containsTouchLocation(touch);
    showPressed(m_inside);
    sendEvent(m_inside ? TVLButtonViewEventDragInside : TVLButtonViewEventDragOutside, touch);
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::endPress(Touch* touch) {
    // The release comes first, so the press is already over when the delegate hears of it. It
    // leaves `m_inside` alone, which still holds the result of the last move, or true if there was
    // none.
    if (releasePress()) sendEvent(m_inside ? TVLButtonViewEventTouchUpInside : TVLButtonViewEventTouchUpOutside, touch);
}

template <class Button, class Base, class Delegate>
bool TVLButtonBase<Button, Base, Delegate>::releasePress() {
    if (!m_pressed) return false;
    m_pressed = false;
    showPressed(false);
    return true;
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::sendEvent(TVLButtonViewEvent event, Touch* touch) {
    if (m_delegate) m_delegate->buttonEvent(static_cast<Button*>(this), event, touch);
}

template <class Button, class Base, class Delegate>
void TVLButtonBase<Button, Base, Delegate>::onExit() {
    releasePress();
    // Named with its class, this call passes by any override and resets only the background. It
    // runs even when no press was under way.
    TVLButtonBase::showPressed(false);
    Base::onExit();
}

// The member bodies are visible only here, and the headers declare these instances as extern.
// Another kind of button needs its own line, or it will not link.
template class TVLButtonBase<TVLButtonView, TVLView, TVLButtonViewDelegate>;
template class TVLButtonBase<TVLButton, Node, TVLButtonDelegate>;

} // namespace Tavlo
