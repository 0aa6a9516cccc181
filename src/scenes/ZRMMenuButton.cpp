/*
 * Makes a button from a picture file and keeps a number badge in its top right corner.
 */
#include "scenes/ZRMMenuButton.h"

#include "app/ZRMAnimUtils.h"
#include "app/ui/Widgets.h"

bool ZRMMenuButton::init(const std::string& file, TVLButtonViewDelegate* listener) {
    setBackgroundWithFile(file);
    setDelegate(listener);
    return true;
}

void ZRMMenuButton::setBadge(int count) {
    constexpr float Margins = 8;
    // The old badge goes first, so a new count replaces it and a count below 1 leaves none.
    removeChildByTag(BadgeTag);
    removeChildByTag(BadgeNumberTag);
    if (count < 1) return;

    const Sprite* badge =
        addTo(this, fileSprite("zrm_r_menu_badge.png"), BadgeTag, {width(), height()}, Anchor::TopRight);
    // The number shrinks to fit the badge less 8: 16 for a badge 24 wide.
    addTo(this, squeezed(digitLabel(Digits::White, count), badge->width() - Margins), BadgeNumberTag,
          badge->frame().centre() + Vec2{0, 2});
}

void ZRMMenuButton::showPressed(bool pressed) {
    ZRMAnimUtils::changeColorWithChildren(this, pressed ? PressedTint : Color::White);
}
