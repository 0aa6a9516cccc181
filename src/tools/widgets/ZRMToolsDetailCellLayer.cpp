/*
 * Builds a tool's row out of sprites, labels and touch areas, and turns taps on them into delegate
 * events. A refresh drops the old children, lays the background, which fixes the row's size, and
 * then places the tool's parts against that size. The parts are found again by tag, so the tags
 * tie the building code to the touch code.
 */
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

#include "app/ZRMAnimUtils.h"
#include "tools/widgets/ToolPictures.h"
#include "tools/widgets/ZRMToolCellLayer.h"

namespace {

enum Tag { Back = 1, CloseTab, RowButton, Cell, CloseButton, Name, Badge, LevelMark, Level, StrMark, Str, Highlight };

constexpr Color Grey = TVLButtonView::PressedTint;
constexpr float TabOverlap = 4;
constexpr float TextMargin = 6;

bool isDisabled(ZRMToolsDetailCellViewType view) {
    return view == ZRMToolsDetailCellViewType::Disabled || view == ZRMToolsDetailCellViewType::DisabledWithName;
}

} // namespace

bool ZRMToolsDetailCellLayer::init(ZRMToolData* tool, ViewType view) {
    refresh(tool, view);
    return true;
}

void ZRMToolsDetailCellLayer::refresh(ZRMToolData* tool, ViewType view) {
    removeAllChildren();
    m_tool = tool;
    addBack(view);
    if (tool) addTool(view);
}

void ZRMToolsDetailCellLayer::addBack(ViewType view) {
    // The picture gives the row its size, so it comes before whatever reads the width, height or
    // centre.
    Sprite* back = add(fileSprite("zrm_r_tool_common_back_s.png"), Back, {}, Anchor::BottomLeft);
    if (isDisabled(view)) back->setColor(Grey);
    setSize(back->size());
    if (view == ViewType::Closable) {
        // The tab overlaps the background by 4 points and the row grows to the tab's right end: a
        // back 200 wide and a tab 30 wide make a row of 226.
        const Vec2 edge{width() - TabOverlap, centre().y};
        const Node* tab = add(fileSprite("zrm_r_tool_common_back_s_close.png"), CloseTab, edge, Anchor::Left);
        setSize({tab->frame().right(), height()});
    }
    // Covers the tab too. Its own press effect is off because buttonEvent tints the whole row
    // instead.
    add(touchArea(size()), RowButton)->setTouchDownEffectEnable(false);
    setTouchEnableSelf(view == ViewType::Closable);
}

void ZRMToolsDetailCellLayer::addTool(ViewType view) {
    auto* cell = add(ZRMToolCellLayer::create(m_tool, this), Cell, {3, centre().y}, Anchor::Left);
    if (isDisabled(view)) cell->changeType(ZRMToolDispType::Disabled);
    if (view == ViewType::Closable) {
        add(fileButton("zrm_r_tool_close.png"), CloseButton, {width() + TabOverlap, centre().y}, Anchor::Right);
    }

    const float left = cell->frame().right() + TextMargin;
    // Measured on the background, not the row, since a closable row is wider by its tab. With a
    // back 200 wide and a cell ending at 50, the name starts at 56 and has 138 points.
    const float room = childByTag(Back)->width() - left - TextMargin;
    Label* name = add(squeezed(messageLabel(nameOf(m_tool), 12), room), Name, {left, height() / 4 + 3}, Anchor::Left);
    if (view == ViewType::DisabledWithName) name->setColor(Grey);

    const float upperLine = height() / 4 * 3;
    const Node* badge = add(categoryBadge(m_tool), Badge, {left, upperLine}, Anchor::Left);
    if (isEquipTool(m_tool)) addFigures({badge->frame().right() + 20, upperLine});
    if (view == ViewType::Highlighted) add(fileSprite("zrm_r_tool_common_back_s_over.png"), Highlight, centre());
}

void ZRMToolsDetailCellLayer::addFigures(Vec2 start) {
    const auto rightOf = [&](const Node* node, float gap) { return Vec2{node->frame().right() + gap, start.y}; };
    const Node* level = add(fileSprite("zrm_r_main_status_lv.png"), LevelMark, start, Anchor::Left);
    add(digitLabel(Digits::Yellow, m_tool->level), Level, rightOf(level, 2), Anchor::Left);
    // Placed from the level mark, not from the level's digits, so the STR stands in the same place
    // for level 5 and level 50.
    const Node* str = add(fileSprite("zrm_r_main_status_str.png"), StrMark, rightOf(level, 35), Anchor::Left);
    add(digitLabel(Digits::White, strengthOf(m_tool)), Str, rightOf(str, 2), Anchor::Left);
}

void ZRMToolsDetailCellLayer::setTouchEnableSelf(bool enable) {
    child<TVLButtonView>(RowButton)->setTouchEnable(enable);
}

void ZRMToolsDetailCellLayer::setTouchEnableIcon(bool enable) {
    // A row without a tool has no cell.
    if (auto* cell = child<TVLButtonView>(Cell)) cell->setTouchEnable(enable);
}

void ZRMToolsDetailCellLayer::buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) {
    if (button->tag() == RowButton) {
        // Any event other than these two, such as a finger sliding off, turns the row white again.
        const bool pressed = event == TVLButtonViewEventTouchDown || event == TVLButtonViewEventDragInside;
        ZRMAnimUtils::changeColorWithChildren(this, pressed ? Grey : Color::White);
    }
    ScreenView::buttonEvent(button, event, touch);
}

void ZRMToolsDetailCellLayer::onTap(int tag) {
    if (!m_delegate) return;
    using Event = ZRMToolsDetailCellEventType;
    m_delegate->onEventToolsDetailCell(this, tag == Cell ? Event::Icon : tag == RowButton ? Event::Row : Event::Close);
}
