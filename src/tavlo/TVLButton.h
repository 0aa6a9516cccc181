#pragma once

#include "tavlo/TVLButtonBase.h"

namespace Tavlo {

class TVLButton;

class TVLButtonDelegate {
public:
    /// A cancelled touch is not reported.
    virtual void buttonEvent(TVLButton* button, TVLButtonViewEvent event, Touch* touch) = 0;

protected:
    ~TVLButtonDelegate() = default;
};

extern template class TVLButtonBase<TVLButton, Node, TVLButtonDelegate>;

/// A button for scenes without views. It is centred on its position and asks the engine for touches itself, at its own
/// priority, so it hears even the smallest move. `TVLButtonBase` has its factories and settings.
class TVLButton : public TVLButtonBase<TVLButton, Node, TVLButtonDelegate>, public TouchDelegate {
public:
    Rect rect() const override { return Rect::at(-size().centre(), size()); }

    bool touchBegan(Touch* touch) override { return beginPress(touch); }
    void touchMoved(Touch* touch) override { movePress(touch); }
    void touchEnded(Touch* touch) override { endPress(touch); }
    void touchCancelled(Touch* /*touch*/) override { releasePress(); }

    void onEnter() override;
    void onExit() override;
};

} // namespace Tavlo
