/*
 * Lays out the ready slots in a scrolling list and reports taps on them by slot number. init works
 * from the top down, passing a running height through stack and addRow, which fetches each slot's
 * tool from the tool manager. A row's tag is its slot number, and both refreshCell and the event
 * handler depend on that.
 */
#include "map/ready/ZRMReadyListLayer.h"

#include "data/ZRMToolManager.h"

namespace {

constexpr int ListTag = 1;
constexpr int PictureTag = 1;
// The use tool has the last slot, so this number also marks where the equip rows end.
constexpr int UseToolSlot = rules::ReadySlotCount;
constexpr float RoomForBars = 150;
constexpr float Spacing = 2;
constexpr auto RowType = ZRMToolsDetailCellViewType::Closable;

} // namespace

bool ZRMReadyListLayer::init() {
    setSize({windowSize().width, windowSize().height - RoomForBars});
    m_list = addTo(this, ListView::create({width(), height() - 20}), ListTag, {0, 40});

    TVLView* equipHeading = createSpriteView(localized("zrm_r_ready_equip").c_str());
    TVLView* useHeading = createSpriteView(localized("zrm_r_ready_tool").c_str());
    // A row without a tool is made only to be measured, since the content length must be known
    // before any real row is hung.
    const float pitch = ZRMToolsDetailCellLayer::createWithType(nullptr, RowType)->height() + Spacing;
    // Each pitch includes a gap, and the two headings need one each. The third is spare, so the
    // last row ends 4 above the bottom.
    const float length = equipHeading->height() + useHeading->height() + rules::ReadySlotCount * pitch + 3 * Spacing;
    m_list->setContentLength(length);
    // Content shorter than the list has nothing to scroll, so it doesn't bounce either.
    m_list->m_bBounceVertical = length >= m_list->height();

    // Views hang from the upper edge of the content, so this is read only after the length has
    // been set.
    float top = m_list->getViewSize().height;
    stack(equipHeading, NoTag, top);
    for (int slot = 1; slot < UseToolSlot; ++slot) addRow(slot, top);
    stack(useHeading, NoTag, top);
    addRow(UseToolSlot, top);
    return true;
}

void ZRMReadyListLayer::stack(TVLView* view, int tag, float& top) {
    addTo(m_list->m_pView, view, tag, {width() / 2 + 5, top}, Anchor::Top);
    // A view 40 high hung at 300 leaves the next one at 258.
    top -= view->height() + Spacing;
}

void ZRMReadyListLayer::addRow(int slot, float& top) {
    auto* row = ZRMToolsDetailCellLayer::createWithType(ZRMToolManager::sharedManager()->getReadyTool(slot), RowType);
    row->setDelegate(this);
    stack(row, slot, top);
    // The sword is placed by the row's frame, 3 to the left of its edge, so the row must have been
    // stacked first.
    const Vec2 stuckIn{row->frame().x - 3, row->frame().centre().y};
    addTo(m_list->m_pView, createSpriteView("zrm_r_tool_sword.png"), NoTag, stuckIn, Anchor::Centre);
}

TVLView* ZRMReadyListLayer::createSpriteView(const char* file) {
    return pictureView(file, PictureTag);
}

void ZRMReadyListLayer::refreshCell(int slot) {
    // A slot number without a row is ignored.
    if (auto* row = m_list->m_pView->child<ZRMToolsDetailCellLayer>(slot)) {
        row->refresh(ZRMToolManager::sharedManager()->getReadyTool(slot), RowType);
    }
}

void ZRMReadyListLayer::onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) {
    if (!row || !m_delegate) return;
    const auto report = [&](ZRMReadyListEventType type) { m_delegate->onEventReadyList(this, type, row->tag()); };
    switch (event) {
    case ZRMToolsDetailCellEventType::Icon: report(ZRMReadyListEventType::Detail); break;
    case ZRMToolsDetailCellEventType::Row: report(ZRMReadyListEventType::Change); break;
    case ZRMToolsDetailCellEventType::Close: report(ZRMReadyListEventType::Remove); break;
    }
}
