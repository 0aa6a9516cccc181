/*
 * Closes the dialogs that follow a battle one by one: it finds the uppermost dialog on show, taps
 * the button that belongs to it and waits until it has gone. The search runs afresh after each
 * closing, and the chain ends when no known dialog is visible.
 */
#include "tests/support/ResultSteps.h"

#include "tavlo/TVLButtonView.h"

namespace {

const std::string Reveal = "ZRMBattleResultInfoLayer";
const std::string RevealButton = "zrm_r_battle_result_info_close.png";

// The picture must be seen before lookFor, because back() on an empty result is undefined. A
// parent that is no button casts to null, which counts as not over yet.
bool isRevealOver() {
    const auto* button = dynamic_cast<Tavlo::TVLButtonView*>(
        Driver::sees(RevealButton) ? lookFor(RevealButton).back().node->parent() : nullptr);
    return button && button->isTouchEnable();
}

} // namespace

// The order of the list is the rule here: the first visible name wins, so the reveal layer, named
// last, is given when no other dialog lies over it.
std::string shownResultDialog() {
    // The topmost first.
    for (const char* dialog :
         {"ZRMToolsDetailLayer", "ZRMBattleResultToolInfoLayer", "ZRMBattleResultNewStageInfoLayer",
          "ZRMBattleResultNewAreaInfoLayer", "ZRMBattleResultLevelUpInfoLayer", "ZRMBattleResultAreaCompBonusInfoLayer",
          "ZRMBattleResultStageCompBonusInfoLayer", "ZRMBattleResultTreasureInfoLayer", "ZRMBattleResultRateInfoLayer",
          "ZRMBattleResultInfoLayer"}) {
        if (Driver::sees(dialog)) return dialog;
    }
    return {};
}

void closeResultDialog(Driver& driver) {
    const std::string dialog = shownResultDialog();
    if (dialog == Reveal) driver.until(isRevealOver, "the end of the reveal");
    driver.tap(dialog == Reveal ? RevealButton : "zrm_r_common_btn_close.png");
    driver.untilGone(dialog);
}

std::vector<std::string> closeResultDialogs(Driver& driver) {
    driver.until("ZRMMenuScene");
    std::vector<std::string> closed;
    // Closing is the loop's step, so a name is recorded before its dialog goes.
    for (std::string dialog; !(dialog = shownResultDialog()).empty(); closeResultDialog(driver)) {
        closed.push_back(dialog);
    }
    return closed;
}
