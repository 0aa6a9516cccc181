#pragma once

#include "app/ui/ScreenView.h"

/// How a popup differs from the usual one.
struct PopupStyle {
    bool closeButton = true;
    /// Seconds that the panel waits before it slides in or out.
    float delay = 0;
    /// The tag of the touch sink; the overlay, the panel and the close button count on from it.
    int firstTag = 1;
    /// The tag of the back picture in the panel.
    int backTag = 101;
};

/// What all popups share: a window-sized view that keeps touches from the screen under it, a dimming overlay, a centred
/// panel and a close button below that. A popup only reports its taps, the close button's too (`CloseTag`); whoever
/// opened it closes it.
class PopupFrame : public ScreenView {
public:
    enum FrameTag { TouchSinkTag = 1, OverlayTag, PanelTag, CloseTag };

    static constexpr float FadeSeconds = 0.2f;

    /// Adds the popup to the host, with the tag as its z-order too, and shows it.
    void open(Node* host, int tag);

    /// The overlay and the close button fade in while the panel slides down from the top.
    virtual void showWithAnim();
    /// The reverse, after which the popup removes itself. Its buttons are dead from now on.
    virtual void hideWithAnim();
    /// Other names for the two; the panel always comes from the top, whatever the point.
    void showWithAnim(Vec2 /*from*/) { showWithAnim(); }
    void closeWithAnim() { hideWithAnim(); }
    void removeSelf() { removeFromParent(); }

protected:
    /// Builds the frame around a panel with this back picture. Always true, so that an `init` can end on it.
    bool initWithPanel(const std::string& backFile, PopupStyle style = {});
    /// The same around a view of one's own, which must have its size.
    bool initWithPanel(TVLView* panel, PopupStyle style = {});

    /// The panel has arrived.
    virtual void didEndShowAnim() {}

    TVLView* panel() const { return m_panel; }
    Size panelSize() const { return m_panel->size(); }
    Vec2 panelCentre() const { return panelSize().centre(); }
    /// Null when the popup has none.
    TVLButtonView* closeButton() const { return child<TVLButtonView>(frameTag(CloseTag)); }
    /// For a popup that gets its close button later than its frame.
    TVLButtonView* addCloseButton();

    /// `addTo` for the panel's children.
    template <class T>
    T* addToPanel(T* child, int tag, Vec2 position) {
        return addTo(m_panel, child, tag, position);
    }
    template <class T>
    T* addToPanel(T* child, int tag, Vec2 position, Vec2 anchor) {
        return addTo(m_panel, child, tag, position, anchor);
    }

private:
    int frameTag(FrameTag tag) const { return m_style.firstTag + tag - TouchSinkTag; }
    Vec2 aboveWindow() const { return {m_panel->position().x, height()}; }
    void fadeSurround(bool fadeIn);

    PopupStyle m_style;
    Ref<TVLView> m_panel;
};
