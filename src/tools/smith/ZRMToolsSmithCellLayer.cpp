/*
 * Draws one smith as a tappable entry of a list, with icon, name, price and chance of success.
 * Price and chance come from an offer that is worked out once, in init, for the base tool picked
 * at that moment, so a finished cell does not follow later changes of the base or of the player's
 * KP. Pressing is shown by tinting the cell with all its children, and the same tint marks a smith
 * who is too dear.
 */
#include "tools/smith/ZRMToolsSmithCellLayer.h"

#include "app/ZRMAnimUtils.h"
#include "app/ui/Widgets.h"
#include "tools/smith/SmithOffer.h"

namespace {

enum Tag { Back = 11, Icon, Name, Coin, Cost, CostUnit, RateHeading, Rate, RateUnit };

constexpr const char* BackFile = "zrm_r_smith_list.png";
constexpr float NameRoom = 140;

} // namespace

ZRMToolsSmithCellLayer* ZRMToolsSmithCellLayer::create(ZRMSmithData* smith, TVLButtonViewDelegate* listener) {
    auto* cell = make<ZRMToolsSmithCellLayer>(smith);
    // The cell is used without a check for null, so init has to go on returning true on every
    // path, also without a smith.
    cell->setDelegate(listener);
    return cell;
}

Size ZRMToolsSmithCellLayer::cellSize() {
    return pictureSize(BackFile);
}

bool ZRMToolsSmithCellLayer::init(ZRMSmithData* smith) {
    m_smith = smith;
    setSize(addTo(this, fileSprite(BackFile), Back, {}, Anchor::BottomLeft)->size());
    const Node* icon = addTo(this, fileSprite("zrm_r_smith_icon_001.png"), Icon, {10, height() / 2}, Anchor::Left);
    // Without a smith the cell keeps its full size but shows just the backdrop and the icon.
    if (!smith) return true;

    const SmithOffer offer(smith);
    const float left = icon->frame().right() + 10;
    addTo(this, squeezed(boldLabel(smith->name, 15), NameRoom), Name, {left + 10, height() / 3 * 2}, Anchor::Left);
    addCost(offer.cost, left);
    addRate(offer.successPercent);
    if (!offer.isAffordable()) {
        // With the effect left on, the end of a touch would paint the cell white again in
        // showPressed and the grey would be lost.
        setTouchDownEffectEnable(false);
        changeColor(PressedTint);
    }
    return true;
}

// The unit is placed at a fixed distance from the coin, and the number ends 2 before the unit. A
// longer price therefore grows to the left, towards the coin.
void ZRMToolsSmithCellLayer::addCost(int cost, float left) {
    const float y = height() / 3;
    const Node* coin = addTo(this, fileSprite("zrm_r_kp.png"), Coin, {left, y}, Anchor::Left);
    const Node* unit =
        addTo(this, fileSprite("zrm_r_main_status_unit_kp.png"), CostUnit, {coin->frame().centre().x + 100, y});
    addTo(this, digitLabel(Digits::Yellow, TVLStringUtil::moneyFormat(cost)), Cost, {unit->frame().x - 2, y},
          Anchor::Right);
}

// The heading stands on the cell's middle line and the percentage hangs below it, both kept 15
// from the right edge. The unit is placed first, as the number is set against its left side.
void ZRMToolsSmithCellLayer::addRate(int percent) {
    const Vec2 edge{width() - 15, height() / 2};
    addTo(this, localizedSprite("zrm_r_smith_list_rate"), RateHeading, edge, Anchor::BottomRight);
    const Rect unit =
        addTo(this, fileSprite("zrm_r_common_num_white_par.png"), RateUnit, edge - Vec2{0, 2}, Anchor::TopRight)
            ->frame();
    addTo(this, digitLabel(Digits::White, percent), Rate, {unit.x - 2, unit.centre().y}, Anchor::Right);
}

void ZRMToolsSmithCellLayer::changeColor(Color color) {
    ZRMAnimUtils::changeColorWithChildren(this, color);
}

void ZRMToolsSmithCellLayer::showPressed(bool pressed) {
    if (m_touchDownEffect) changeColor(pressed ? PressedTint : Color::White);
}
