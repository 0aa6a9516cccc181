/*
 * Builds the hub's tab bar from one table, Tabs, which init, updateIcon and onTap all walk, so the
 * pictures, positions and reported screens of the tabs stay in step. Taps are passed to the
 * delegate, and the lit tab changes only when updateIcon reads the menu manager again.
 */
#include "scenes/hub/ZRMMenuButtonLayer.h"

#include "data/ZRMPresentManager.h"
#include "engine/render/TextureCache.h"
#include "scenes/ZRMMenuButton.h"

#include <fmt/format.h>

namespace {

struct Tab {
    ZRMMenuButtonLayerTag tag;
    ZRMMenuType type;
    const char* name;

    // For the map tab, lit, the key is zrm_r_main_menu_map_on_f2p.
    std::string picture(bool lit) const {
        return localized(fmt::format("zrm_r_main_menu_{}_{}_f2p", name, lit ? "on" : "off"));
    }
};

/// From left to right.
constexpr Tab Tabs[] = {
    {ZRMMenuButtonLayerTagMap, ZRMMenuTypeMap, "map"},
    {ZRMMenuButtonLayerTagReady, ZRMMenuTypeReady, "ready"},
    {ZRMMenuButtonLayerTagTools, ZRMMenuTypeTools, "tool"},
    {ZRMMenuButtonLayerTagGacha, ZRMMenuTypeGacha, "gacha"},
    {ZRMMenuButtonLayerTagTreasure, ZRMMenuTypeTreasure, "treasure"},
    {ZRMMenuButtonLayerTagOther, ZRMMenuTypeOther, "other"},
};

} // namespace

bool ZRMMenuButtonLayer::init() {
    setSize({windowSize().width, Height});
    float x = 0;
    // Each tab starts where the one before it ends. All must exist before updateIcon, which does
    // not check for a missing child.
    for (const Tab& tab : Tabs) x += add(ZRMMenuButton::create(tab.picture(false), this), tab.tag, {x, 0})->width();
    updateIcon();
    refreshBadge();
    return true;
}

void ZRMMenuButtonLayer::updateIcon() {
    ZRMMenuType current = ZRMMenuManager::sharedManager()->getNowMenuType();
    // The category screen has no tab of its own, so without this none would be lit.
    if (current == ZRMMenuTypeTreasureCategory) current = ZRMMenuTypeTreasure;
    for (const Tab& tab : Tabs) {
        Texture* picture = TextureCache::shared().load(tab.picture(tab.type == current));
        child<ZRMMenuButton>(tab.tag)->setSpriteWithTexture(picture);
    }
}

void ZRMMenuButtonLayer::refreshBadge() {
    setBadge(ZRMMenuButtonLayerTagOther, ZRMPresentManager::sharedManager()->getPresentCount());
}

void ZRMMenuButtonLayer::setBadge(ZRMMenuButtonLayerTag tag, int count) {
    // Tags without a button, such as the slide's, are ignored.
    if (auto* tab = child<ZRMMenuButton>(tag)) tab->setBadge(count);
}

void ZRMMenuButtonLayer::hide() {
    // Acts only if the bar counts as shown, which it does not at first, so a hide before any show
    // does nothing. From a resting y of 0 it goes to -50.
    if (std::exchange(m_isShown, false)) run(act::moveTo(0, m_posShow - Vec2{0, Height}));
}

void ZRMMenuButtonLayer::show() {
    if (!std::exchange(m_isShown, true)) run(act::moveTo(0, m_posShow));
}

void ZRMMenuButtonLayer::onTap(int tag) {
    // Happens on every tap, even with no delegate set.
    TextureCache::shared().removeUnused();
    if (!m_delegate) return;
    if (tag == ZRMMenuButtonLayerTagSlide) m_delegate->onMenuSlide();
    if (tag == ZRMMenuButtonLayerTagOperater) m_delegate->onMenuButton(this, ZRMMenuTypeOperater);
    for (const Tab& tab : Tabs) {
        if (tab.tag == tag) m_delegate->onMenuButton(this, tab.type);
    }
}
