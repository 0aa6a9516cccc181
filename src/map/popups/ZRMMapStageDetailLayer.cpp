/*
 * Fills a stage popup with its story, KP, stamina cost and treasure counts, and passes taps on to
 * the delegate. init places the contents by offsets from the centre of the story frame, which it
 * hands on to addTreasures. The stage given to initWithStage is read back through getStage, so
 * that call has to come before addTreasures and before any tap.
 */
#include "map/popups/ZRMMapStageDetailLayer.h"

#include "data/ZRMTreasureManager.h"

namespace {

constexpr float FigureScale = 0.8f;
constexpr float WidestCategoryName = 100;

} // namespace

bool ZRMMapStageDetailLayer::init(ZRMStageData* stage) {
    // A null stage ends the init before anything is read from it or added to the panel.
    if (!stage) return false;
    const bool english = TVLLocalizedString::isLanguageEnglish();
    const float fontSize = english ? 12 : 14;
    initWithStage(stage, english ? TopRow{.headingStart = -15} : TopRow{});

    const Rect frame = addStoryFrame("zrm_r_ready_story");
    const Vec2 story = frame.centre();
    // English gets smaller letters, 12 instead of 14, and a text box that is 20 wider.
    addStoryText(fontSize, {frame.width - (english ? 20 : 40), frame.height - 24}, story + Vec2{0, 56});
    addKP(FigureScale, story + Vec2{55, 4});
    addFigure(std::to_string(stage->stamina), Stamina, story + Vec2{55, -27});
    addTreasures(fontSize, story);

    addToPanel(localizedButton("zrm_r_main_btn_stage_treasure"), TreasureButton,
               {panelSize().width - 10, panelSize().height - 5}, Anchor::TopRight);
    addBattleButton();
    return true;
}

void ZRMMapStageDetailLayer::addFigure(const std::string& text, int tag, Vec2 centre) {
    addToPanel(scaled(digitLabel(Digits::Story, text), FigureScale), tag, centre);
}

void ZRMMapStageDetailLayer::addTreasures(float fontSize, Vec2 story) {
    const ZRMTreasureManager* treasures = ZRMTreasureManager::sharedManager();
    const int id = getStage()->category;
    // A category without data loses only its name; both counts below are still shown.
    if (const ZRMTreasureCategoryData* category = treasures->getCategoryData(id)) {
        Label* name = messageLabel(category->name, fontSize, {.color = Color::Black});
        addToPanel(squeezed(name, WidestCategoryName), CategoryName, story + Vec2{55, 27});
    }
    // The normal count stands 24 to the left of the story's offset for the rare one, at 37 against
    // 85, so the pair is 48 apart on one line.
    addFigure(outOf(treasures->getNormalTreasureTypeHaveNum(id), treasures->getNormalTreasureTypeNum(id)),
              NormalTreasures, story + Vec2{37, -63});
    addFigure(outOf(treasures->getRareTreasureTypeHaveNum(id), treasures->getRareTreasureTypeNum(id)), RareTreasures,
              story + Vec2{85, -63});
}

void ZRMMapStageDetailLayer::onTap(int tag) {
    using enum ZRMMapStageDetailEventType;
    if (!m_delegate) return;
    if (tag == CloseTag) m_delegate->onEventMapStageDetail(this, Close);
    if (tag == TreasureButton) m_delegate->onEventMapStageDetail(this, Treasure);
    // One button serves both kinds of stage, and the event tells the delegate which kind of battle
    // to start.
    if (tag == BattleButton) m_delegate->onEventMapStageDetail(this, getStage()->isEventStage() ? EventBattle : Battle);
}

void ZRMMapStageDetailLayer::onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) {
    // Of the row's events only a tap on the icon goes out; the others end here.
    if (m_delegate && event == ZRMToolsDetailCellEventType::Icon) m_delegate->onDetailIcon(row);
}
