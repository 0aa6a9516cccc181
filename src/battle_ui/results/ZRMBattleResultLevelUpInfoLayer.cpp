/*
 * Fills the level-up panel once, from the treasure, the change of level and the stamina data. The
 * treasure's part is left out when there is none. Whether there is stamina data decides three
 * things that have to agree: the picture behind the rows, the space between them and whether there
 * is a third row.
 */
#include "battle_ui/results/ZRMBattleResultLevelUpInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMStatusUtils.h"

namespace {

enum Tag {
    Rows = 102,
    RowsWithStamina,
    Title,
    TreasureBack,
    TreasureName,
    TreasurePicture,
    TreasureExp,
    Animation,
    LevelBefore,
    LevelAfter,
    StrBefore,
    StrAfter,
    StaminaBefore,
    StaminaAfter,
    NextExp,
    LevelArrow,
    StrArrow,
    StaminaArrow,
};

/// "Before, arrow, after".
struct GrowthRow {
    Tag before;
    Tag arrow;
    Tag after;
    // The defaults serve the Str and stamina rows; the level row sets its own.
    DigitAtlas beforeDigits = Digits::LargeWhite;
    float afterX = 220;
};

constexpr GrowthRow LevelRow{LevelBefore, LevelArrow, LevelAfter, Digits::LargeYellow, 215};
constexpr GrowthRow StrRow{StrBefore, StrArrow, StrAfter};
constexpr GrowthRow StaminaRow{StaminaBefore, StaminaArrow, StaminaAfter};

} // namespace

bool ZRMBattleResultLevelUpInfoLayer::init() {
    initWithPanel("zrm_r_result_treasure_info_back.png");
    addTitle("zrm_r_result_levelupinfo.png", Title);
    if (const ZRMTreasureData* treasure = spoils::treasure()) addTreasure(treasure);
    // One tag serves both the view and the animation inside it. If the file is missing, an empty
    // view stands here.
    addToPanel(loopingView("flash/zrm_f_battle_result_levelup.sam", "levelup", Animation), Animation, {115, 180});
    addFigures();
    return true;
}

void ZRMBattleResultLevelUpInfoLayer::addTreasure(const ZRMTreasureData* treasure) {
    const Node* back = addToPanel(localizedSprite("zrm_r_result_levelup_treasureback"), TreasureBack, {70, 255});
    const Vec2 middle = back->position();

    Label* name = boldLabel(treasure->name, 16, {.align = TextAlign::Centre, .color = Color::Black});
    const float room = back->width() - 10;
    // Only shrinks: with room for 140, a name 200 wide is scaled to 0.7, and a shorter one keeps
    // its size.
    if (name->width() > room) name->setScale(room / name->width());
    addToPanel(name, TreasureName, middle - Vec2{0, 23});
    addToPanel(scaled(treasurePicture(treasure->id), 0.7f), TreasurePicture, middle + Vec2{0, 20});
    addToPanel(digitLabel(Digits::White, TVLStringUtil::moneyFormat(treasure->exp)), TreasureExp,
               middle + Vec2{back->width() / 2 - 10, -45}, Anchor::Right);
}

void ZRMBattleResultLevelUpInfoLayer::addFigures() {
    const ZRMStaminaUpData* stamina = ZRMDataRetainer::getInstance()->getStaminaUpData();
    if (stamina) {
        addToPanel(localizedSprite("zrm_r_result_levelup_odd"), RowsWithStamina, panelCentre() - Vec2{0, 85});
    } else {
        addToPanel(localizedSprite("zrm_r_result_levelup_even"), Rows, panelCentre() - Vec2{0, 70});
    }

    // Each row moves y down for the next, so the order of the calls is the order on the panel.
    // With stamina the rows stand at 154, 117 and 80, without it at 154 and 111.
    float y = 154;
    const auto addRow = [&](const GrowthRow& row, int before, int after) {
        addToPanel(digitLabel(row.beforeDigits, before), row.before, {85, y});
        addToPanel(fileSprite("zrm_r_result_levelup_arrow.png"), row.arrow, {panelCentre().x, y});
        addToPanel(digitLabel(Digits::LargeBlue, after), row.after, {row.afterX, y});
        y -= stamina ? 37 : 43;
    };
    const spoils::Change level = spoils::level();
    addRow(LevelRow, level.before, level.after);
    // Both values are worked out from the levels, so they always match the row above.
    addRow(StrRow, ZRMStatusUtils::getStrWithLevel(level.before), ZRMStatusUtils::getStrWithLevel(level.after));
    if (stamina) addRow(StaminaRow, stamina->getFrom(), stamina->getTo());
    // Uses the y left by the last row: 43 with stamina, 68 without.
    addToPanel(digitLabel(Digits::LargeBlue, ZRMStatusUtils::getNextExp()), NextExp, {180, y});
}
