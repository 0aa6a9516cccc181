#pragma once

#include "app/ui/ScreenView.h"

/// What the icons of areas and stages share: one invisible button over all of the icon, and pictures that pulse for as
/// long as a finger is on it.
class MapIcon : public ScreenView {
public:
    /// How far above the chart an icon starts its fall.
    static constexpr float FallMargin = 60;

    /// While off, the icon answers no touch.
    void setTouchEnable(bool enable);

    void buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) override;

protected:
    /// Gives the icon its size and its button.
    void makeTouchable(Size area, int buttonTag, Array<Node> pulsingPictures);
    /// Dims and brightens the picture for ever, in place of whatever it was doing.
    static void pulse(Node* picture, float dimSeconds, float brightenSeconds);

private:
    Ref<TVLButtonView> m_button;
    Array<Node> m_pulsingPictures;
    bool m_pressed = false;
};
