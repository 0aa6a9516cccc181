/*
 * Turns button events into a pulse on the icon's pictures while it is pressed, then passes them on
 * to ScreenView.
 */
#include "map/MapIcon.h"

namespace {

constexpr Color Dimmed{128, 128, 128};

void rest(Node* picture) {
    picture->stopAllActions();
    picture->setColor(Color::White);
}

} // namespace

void MapIcon::makeTouchable(Size area, int buttonTag, Array<Node> pulsingPictures) {
    setSize(area);
    m_button = add(touchArea(area), buttonTag);
    m_button->setTouchDownEffectEnable(false);
    m_pulsingPictures = std::move(pulsingPictures);
}

void MapIcon::setTouchEnable(bool enable) {
    // There is no button until makeTouchable has run.
    if (m_button) m_button->m_bTouchEnabled = enable;
}

void MapIcon::pulse(Node* picture, float dimSeconds, float brightenSeconds) {
    // Ends an earlier pulse, so that two tints do not fight over the colour and the new one starts
    // from white.
    rest(picture);
    picture->run(act::repeatForever(
        act::sequence({act::tintTo(dimSeconds, Dimmed), act::tintTo(brightenSeconds, Color::White)})));
}

void MapIcon::buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) {
    const bool pressed = event == TVLButtonViewEventTouchDown || event == TVLButtonViewEventDragInside;
    // Stores the new state and compares it with the old: repeated drags inside do not restart the
    // pulse.
    if (pressed != std::exchange(m_pressed, pressed)) {
        for (Node* picture : m_pulsingPictures) pressed ? pulse(picture, 0.2f, 0.5f) : rest(picture);
    }
    ScreenView::buttonEvent(button, event, touch);
}
