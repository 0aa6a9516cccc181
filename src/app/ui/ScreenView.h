#pragma once

#include "app/ui/Widgets.h"

#include <functional>

/// The base of every screen, page and row that has buttons. It adds children by tag, makes buttons that report to it,
/// and turns a tap into a call of `onTap` on the next step, when the touch is over and views may safely be removed.
class ScreenView : public TVLView, public TVLButtonViewDelegate {
public:
    void buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) override;
    /// What a tap does one step later: the sound and the handlers below.
    void buttonTouchUpInsideEvent(TVLButtonView* button);

protected:
    enum class TapSound { Before, After, None };

    /// A button that reports to this screen was tapped.
    virtual void onTap(int /*tag*/) {}
    /// The same with the button itself, for cells that share a tag.
    virtual void onButtonTap(TVLButtonView* button) { onTap(button->tag()); }
    /// Whether the button sound plays before the handler, after it or not at all.
    virtual TapSound tapSound(int /*tag*/) const { return TapSound::Before; }

    /// `addTo` for this view's own children.
    template <class T>
    T* add(T* child, int tag) {
        return addTo(this, child, tag);
    }
    template <class T>
    T* add(T* child, int tag, Vec2 position) {
        return addTo(this, child, tag, position);
    }
    template <class T>
    T* add(T* child, int tag, Vec2 position, Vec2 anchor) {
        return addTo(this, child, tag, position, anchor);
    }

    Vec2 centre() const { return size().centre(); }

    // Buttons that report to this screen, wherever in it they are put. They are never null.
    TVLButtonView* fileButton(const std::string& file);
    TVLButtonView* localizedButton(const std::string& key);
    /// An invisible one.
    TVLButtonView* touchArea(Size area);

    /// Does the work later, unless the screen is gone by then. After 0 seconds is on the next step.
    void after(float seconds, std::function<void()> work);
};
