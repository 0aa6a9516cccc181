#pragma once

#include "app/ui/ScreenView.h"
#include "data/ZRMMenuManager.h"

class ZRMMenuButtonLayer;

/// The bar has no button for the slide and none for the operator's screen, but would answer them.
enum ZRMMenuButtonLayerTag {
    ZRMMenuButtonLayerTagSlide = 2,
    ZRMMenuButtonLayerTagMap = 4,
    ZRMMenuButtonLayerTagReady = 5,
    ZRMMenuButtonLayerTagTools = 6,
    ZRMMenuButtonLayerTagTreasure = 7,
    ZRMMenuButtonLayerTagOther = 8,
    ZRMMenuButtonLayerTagOperater = 9,
    ZRMMenuButtonLayerTagGacha = 10,
};

class ZRMMenuButtonLayerDelegate {
public:
    /// Also for the tab of the screen on show.
    virtual void onMenuButton(ZRMMenuButtonLayer* /*bar*/, ZRMMenuType /*type*/) {}
    virtual void onMenuSlide() {}

protected:
    ~ZRMMenuButtonLayerDelegate() = default;
};

/// The hub's tab bar: six tabs, of which the current screen's is lit, and the number of waiting presents on the last.
/// It redraws only when the hub asks.
class ZRMMenuButtonLayer : public ScreenView {
public:
    static constexpr float Height = 50;

    static ZRMMenuButtonLayer* create() { return make<ZRMMenuButtonLayer>(); }
    bool init() override;

    void setDelegate(ZRMMenuButtonLayerDelegate* listener) { m_delegate = listener; }

    void updateIcon();
    void refreshBadge();
    void setBadge(ZRMMenuButtonLayerTag tag, int count);

    /// Drops the bar out of the window, and brings it back to its resting place.
    void hide();
    void show();
    Vec2 getPosShow() const { return m_posShow; }
    void setPosShow(Vec2 position) { m_posShow = position; }
    bool getIsShown() const { return m_isShown; }
    void setIsShown(bool shown) { m_isShown = shown; }

private:
    void onTap(int tag) override;

    ZRMMenuButtonLayerDelegate* m_delegate = nullptr;
    Vec2 m_posShow;
    bool m_isShown = false;
};
