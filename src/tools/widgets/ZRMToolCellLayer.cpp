/*
 * Draws one tool as a stack of tagged parts: the back, the picture, the level for equipment and
 * the rarity stars, with an overlay on top that depends on the display mode. setTool rebuilds the
 * parts, while changeType replaces just the overlay and may switch touch on or off. Tags are how
 * parts are found again, for tinting, for renewing the stars and the selection mark, and for
 * counting down the skill stamp.
 */
#include "tools/widgets/ZRMToolCellLayer.h"

#include "data/ZRMToolManager.h"
#include "engine/core/Files.h"
#include "tools/widgets/SkillStamp.h"
#include "tools/widgets/ToolPictures.h"

namespace {

// The order of the values matters: changeColor treats tags from UseFrame upwards as overlays. Each
// row of stars takes consecutive tags from its first one, with room for ten.
enum Tag {
    Back = 11,
    Picture,
    Frame,
    LevelMark,
    LevelDigits,
    FirstUnlitStar = 20,
    FirstLitStar = 30,
    // The overlays:
    UseFrame = 40,
    SelectionMark,
    ReadyMark,
    Shade,
    Cross,
    // Shared by the skill stamp and the touchable cross, which belong to different modes and so
    // are never there together.
    Effect = 46,
};

constexpr const char* StandardBack = "zrm_r_tool_back_001.png";
constexpr float Margin = 2;
constexpr float StarOverlap = 3;

Sprite* backOf(const ZRMToolData* tool) {
    // Category 3 looks for zrm_r_tool_back_003.png, and a category without a file gets the
    // standard back.
    const std::string file = TVLStringUtil::fill("zrm_r_tool_back_%03d.png", categoryOf(tool));
    return fileSprite(Files::exists(file) ? file : StandardBack);
}

void addStars(Node* cell, const std::string& file, int firstTag, int count) {
    for (int i = 0; i < count; ++i) {
        Sprite* star = fileSprite(file);
        addTo(cell, star, firstTag + i,
              star->size().centre() + Vec2{Margin + (star->width() - StarOverlap) * i, Margin});
    }
}

} // namespace

ZRMToolCellLayer* ZRMToolCellLayer::create(ZRMToolData* tool, TVLButtonViewDelegate* listener) {
    auto* cell = make<ZRMToolCellLayer>(tool);
    cell->setDelegate(listener);
    return cell;
}

Size ZRMToolCellLayer::cellSize() {
    return pictureSize(StandardBack);
}

bool ZRMToolCellLayer::init(ZRMToolData* tool) {
    setSize(cellSize());
    setTool(tool);
    return true;
}

void ZRMToolCellLayer::setTool(ZRMToolData* tool) {
    removeAllChildren();
    m_tool = tool;
    // A cell without a tool stays empty but keeps its size, so it still fills its place.
    if (!tool) return;

    addTo(this, backOf(tool), Back, {}, Anchor::BottomLeft);
    addTo(this, scaled(toolPicture(tool), 0.35f), Picture, size().centre());
    if (isEquipTool(tool)) addLevel();
    // The full row of unlit stars lies underneath, and setRareStar covers as many of them as the
    // tool has earned.
    addStars(this, "zrm_r_tool_star_off.png", FirstUnlitStar, MaxRarityStars);
    setRareStar();
}

void ZRMToolCellLayer::addLevel() {
    addTo(this, fileSprite("zrm_r_tool_frame.png"), Frame, size().centre());
    AtlasLabel* digits = digitLabel(Digits::Yellow, m_tool->level);
    // The digits are made first because their height sets the line for the mark as well. In a cell
    // 100 high with digits of 16, both are centred at 90.
    const float y = height() - Margin - digits->height() / 2;
    const Node* mark = addTo(this, fileSprite("zrm_r_common_lv.png"), LevelMark, {Margin, y}, Anchor::Left);
    addTo(this, digits, LevelDigits, {mark->frame().right() + Margin, y}, Anchor::Left);
}

void ZRMToolCellLayer::setRareStar() {
    // All possible lit stars are removed, as the number lit before isn't stored. Without this, a
    // drop from 3 to 2 would leave the third one lit.
    for (int i = 0; i < MaxRarityStars; ++i) removeChildByTag(FirstLitStar + i);
    addStars(this, "zrm_r_tool_star_on.png", FirstLitStar, litStarCount(m_tool));
}

void ZRMToolCellLayer::changeColor(Color color) {
    for (Node* part : children()) {
        // The level frame and the overlays keep their own colours.
        if (part->tag() != Frame && part->tag() < UseFrame) part->setColor(color);
    }
}

void ZRMToolCellLayer::changeType(ZRMToolDispType mode) {
    // Stores the new mode and compares the old one in a single step. Setting the same mode again
    // leaves the overlay alone, so a running stamp is not restarted.
    if (std::exchange(m_mode, mode) == mode) return;
    for (const Tag overlay : {UseFrame, SelectionMark, ReadyMark, Shade, Cross, Effect}) removeChildByTag(overlay);
    addOverlay();

    using enum ZRMToolDispType;
    if (mode == Normal) setTouchEnable(true);
    // The modes not named here leave touch as they find it.
    if (mode == Disabled || mode == CrossedOut || mode == InUse) setTouchEnable(false);
}

void ZRMToolCellLayer::addOverlay() {
    const Vec2 centre = size().centre();
    const auto addCross = [&](Tag tag) {
        addTo(this, fileSprite("zrm_r_tools_effect_icon_batsu.png"), tag, centre + Vec2{0, 1});
    };
    switch (m_mode) {
    case ZRMToolDispType::Normal: break;
    case ZRMToolDispType::Disabled: addTo(this, fileSprite("zrm_r_tool_disenable.png"), Shade, centre); break;
    case ZRMToolDispType::CrossedOut: addCross(Cross); break;
    case ZRMToolDispType::CrossedOutTouchable: addCross(Effect); break;
    case ZRMToolDispType::InUse:
        addTo(this, fileSprite("zrm_r_tool_use_frame.png"), UseFrame, centre);
        // The stamp stays empty when the catalogue lacks the tool's level.
        addTo(this, SkillStamp::create(levelData(), centre), Effect);
        break;
    // The mark is drawn by updateCell, which can also be called alone when the tool's number
    // changes but the mode does not.
    case ZRMToolDispType::Selected: updateCell(); break;
    case ZRMToolDispType::Equipped:
        if (m_tool && ZRMToolManager::sharedManager()->isReadyTool(m_tool)) {
            addTo(this, localizedSprite("zrm_r_tool_ready_select"), ReadyMark, centre);
        }
        break;
    }
}

void ZRMToolCellLayer::updateCell() {
    if (m_mode != ZRMToolDispType::Selected || !m_tool) return;
    removeChildByTag(SelectionMark);
    // The old mark is gone by now, so a number outside 1 to MaxToolsPerSale leaves the cell
    // without one.
    if (m_tool->number < 1 || m_tool->number > rules::MaxToolsPerSale) return;
    const std::string mark = TVLLocalizedString::fillStringForKey("zrm_r_tool_select", m_tool->number);
    addTo(this, fileSprite(mark), SelectionMark, size().centre());
}

void ZRMToolCellLayer::cellCountDown() {
    if (auto* stamp = child<SkillStamp>(Effect)) stamp->countDown();
}

const ZRMToolLevelMasterData* ZRMToolCellLayer::levelData() const {
    return m_tool ? ZRMToolManager::sharedManager()->getMasterLevelData(m_tool->toolId, m_tool->level) : nullptr;
}

void ZRMToolCellLayer::showPressed(bool pressed) {
    // White restores the pictures' own colours, and so also undoes a tint set earlier through
    // changeColor.
    if (m_touchDownEffect) changeColor(pressed ? PressedTint : Color::White);
}

void ZRMToolCellLayer::sendEvent(TVLButtonViewEvent event, Touch* touch) {
    // Disabled cells drop the event here as well, whatever their touch setting is.
    if (m_mode != ZRMToolDispType::Disabled) TVLButtonView::sendEvent(event, touch);
}
