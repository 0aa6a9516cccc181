#include "app/ui/ScreenView.h"

#include "app/ZRMSoundUtils.h"
#include "app/ui/Reach.h"

namespace {

/// Since the finger came down, an earlier tap, an answer or a timer may have covered the button or switched it off. To
/// go on then would open a popup twice, or pay twice.
bool isStillOffered(const TVLButtonView* button, Vec2 pressedAt) {
    if (wouldPress(button, pressedAt)) return true;
    // It may only have moved. Nothing covers what lies beyond the window, so that part does not count.
    const Rect inSight = button->worldFrame().intersection(Rect::at({}, windowSize()));
    return !inSight.empty() && wouldPress(button, inSight.centre());
}

} // namespace

void ScreenView::buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) {
    if (event != TVLButtonViewEventTouchUpInside) return;
    run(act::call([this, button = Ref(button), pressedAt = touch->startLocation()] {
        if (isStillOffered(button, pressedAt)) buttonTouchUpInsideEvent(button);
    }));
}

void ScreenView::buttonTouchUpInsideEvent(TVLButtonView* button) {
    const TapSound sound = tapSound(button->tag());
    if (sound == TapSound::Before) ZRMSoundUtils::getInstance()->playEffect_Button();
    onButtonTap(button);
    if (sound == TapSound::After) ZRMSoundUtils::getInstance()->playEffect_Button();
}

TVLButtonView* ScreenView::fileButton(const std::string& file) {
    return TVLButtonView::buttonWithFile(file, this);
}

TVLButtonView* ScreenView::localizedButton(const std::string& key) {
    return fileButton(localized(key));
}

TVLButtonView* ScreenView::touchArea(Size area) {
    TVLButtonView* button = TVLButtonView::buttonWithNode(Node::create(), this, area);
    button->setTouchDownEffectEnable(false); // there is nothing to tint
    return button;
}

void ScreenView::after(float seconds, std::function<void()> work) {
    run(act::sequence({act::delay(seconds), act::call(std::move(work))}));
}
