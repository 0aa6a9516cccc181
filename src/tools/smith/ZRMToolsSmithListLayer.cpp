/*
 * Builds a scrolling column with one tappable cell for each smith the manager holds, and marks its
 * two ends with an up and a down hint. A tap on a cell comes back to onButtonTap, which passes
 * that cell's smith on to the delegate.
 */
#include "tools/smith/ZRMToolsSmithListLayer.h"

#include "app/ui/ListView.h"
#include "data/ZRMSmithManager.h"
#include "tools/smith/ZRMToolsSmithCellLayer.h"

namespace {

enum Tag { Scroller = 1, UpHint, DownHint };

constexpr int CellTag = 1;
constexpr float RoomForBars = 145;
constexpr float MaxScrollHeight = 370;
constexpr float Gap = 10;

} // namespace

bool ZRMToolsSmithListLayer::init() {
    setSize({windowSize().width, windowSize().height - RoomForBars});
    const Vec2 top{centre().x, height()};
    auto* list = add(ListView::create({width(), std::min(height() - 50, MaxScrollHeight)}), Scroller, top, Anchor::Top);
    add(fileSprite("zrm_r_common_scrolling_up.png"), UpHint, top);
    add(fileSprite("zrm_r_common_scrolling_down.png"), DownHint, top - Vec2{0, list->height()});

    const auto* smiths = ZRMSmithManager::sharedManager();
    const float pitch = ZRMToolsSmithCellLayer::cellSize().height + Gap;
    list->setContentLength(pitch * smiths->getSmithCount() + Gap);
    for (int i = 0; i < smiths->getSmithCount(); ++i) {
        // Heights count up from the foot of the view, so the first smith stands highest. With a
        // view 370 high and a pitch of 110 the cells stand at 260, 150, 40, and then below zero,
        // where scrolling reaches them.
        const Vec2 foot{centre().x, list->getViewSize().height - pitch * (i + 1)};
        addTo(list->m_pView, ZRMToolsSmithCellLayer::create(smiths->getSmithData(i), this), CellTag, foot,
              Anchor::Bottom);
    }
    return true;
}

void ZRMToolsSmithListLayer::onButtonTap(TVLButtonView* button) {
    // The cast relies on smith cells being the only buttons that report to this layer.
    if (m_delegate) m_delegate->onSmithCell(this, static_cast<ZRMToolsSmithCellLayer*>(button)->getData());
}
