#include "app/ui/ScreenView.h"

#include "app/ZRMSoundUtils.h"

void ScreenView::buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* /*touch*/) {
    if (event != TVLButtonViewEventTouchUpInside) return;
    run(act::call([this, button = Ref(button)] { buttonTouchUpInsideEvent(button); }));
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
    return TVLButtonView::buttonWithNode(Node::create(), this, area);
}

void ScreenView::after(float seconds, std::function<void()> work) {
    run(act::sequence({act::delay(seconds), act::call(std::move(work))}));
}
