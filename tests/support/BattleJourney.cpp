/*
 * These steps play a battle through the real screen, and read the battle manager only to know
 * whose turn it is and which hole to touch. Starting a battle keeps the pirate out of the
 * computer's reach until the player's first turn. From there stabHole does the work for winning
 * and for avoiding the pirate, scrolling the barrel until the hole can be tapped. Waiting for a
 * turn also ends when the battle is decided, so a loop over turns must test for that.
 */
#include "tests/support/BattleJourney.h"

#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/barrel/ZRMBattleBaseLayer.h"
#include "tools/widgets/ZRMToolCellLayer.h"

namespace {

bool isDecided() {
    return ZRMBattleManagerHelper::getManager()->isHit() || isLostToBoss();
}

/// For a hole that is too far from the window to have a button.
bool liesAbove(const ZRMBattleBaseLayer& barrel, int index) {
    // Buttons exist only near the window, and the holes are numbered from the top down. If holes
    // 10 to 20 have buttons, hole 3 finds none before it and lies above, while hole 30 meets hole
    // 10 and lies below.
    for (int earlier = 0; earlier < index; ++earlier) {
        if (barrel.buttonOfHole(earlier)) return false;
    }
    return true;
}

} // namespace

ZRMBattleManager& BattleJourney::battle() {
    return *ZRMBattleManagerHelper::getManager();
}

bool BattleJourney::isMyTurn() {
    return battle().getPlayInfo() == ZRMPLAYINFO::Playing && battle().getPlayerTurn() == battle().getPlayerSelf();
}

void BattleJourney::startBattle(int stageId) {
    challengeStage(stageId);
    awaitFirstTurn();
}

void BattleJourney::awaitFirstTurn() {
    until("ZRMBattleScene");

    // The computer may stab first, so the pirate's hole is made plain until the player's turn. If
    // it was stabbed meanwhile, the pirate moves to the first open plain hole, and otherwise it
    // returns to its own.
    ZRMBattleHoleData* hideout = battle().getHoleHit();
    hideout->holeType = ZRMHoleType::Plain;
    awaitTurn();
    (hideout->stabbed ? openHole(ZRMHoleType::Plain) : hideout)->holeType = ZRMHoleType::Pirate;
}

void BattleJourney::awaitTurn() {
    until([] { return isMyTurn() || isDecided(); }, "the player's turn");
}

ZRMBattleHoleData* BattleJourney::openHole(ZRMHoleType type) {
    for (ZRMBattleHoleData* hole : battle().getHolesToPlayer()) {
        if (!hole->stabbed && hole->holeType == type) return hole;
    }
    return nullptr;
}

void BattleJourney::stabHole(int index) {
    constexpr int MostDrags = 100;
    constexpr float Reach = 200;
    const ZRMBattleBaseLayer* barrel = find<ZRMBattleBaseLayer>();
    // The strip between the displays runs from 115 up to 160 below the top. In a window 480 high
    // that is 115 to 320, with its centre at 217.5.
    const Rect clear{0, 115, windowSize().width, windowSize().height - 275};

    for (int drags = 0; drags < MostDrags; ++drags) {
        Vec2 offset;
        // The barrel has come to rest when a step leaves its offset unchanged. A hole measured
        // while it still coasts would have moved before the tap.
        const auto hasRested = [&] {
            step();
            const Vec2 now = barrel->getScrollView()->getViewOffset();
            return std::exchange(offset, now) == now;
        };
        until(hasRested, "the barrel to rest");

        const Node* hole = barrel->buttonOfHole(index);
        if (hole && clear.contains(hole->worldFrame().centre())) return tap(hole);
        // A hole at height 400 gives a way of 217.5 - 400 = -182.5, so the finger drags down by
        // 91.25. Without a button the distance is unknown, and the drag is 100 towards the hole.
        const float way = hole                        ? clear.centre().y - hole->worldFrame().centre().y
                          : liesAbove(*barrel, index) ? -Reach
                                                      : Reach;
        drag(clear.centre(), clear.centre() + Vec2{0, std::clamp(way / 2, -Reach, Reach)}); // it coasts the rest
    }
    throw DriveError("The hole cannot be dragged into sight");
}

void BattleJourney::useTool(ZRMSKILLSOCKET socket) {
    const ZRMToolData* tool = battle().getPlayerSelf()->getBattleTool(socket);
    const auto cells = findAll<ZRMToolCellLayer>();
    // Compares pointers and not kinds, so of two equal tools the one in this socket is tapped.
    const auto cell = std::ranges::find(cells, tool, &ZRMToolCellLayer::getTool);
    tap(cell == cells.end() ? nullptr : *cell);
    tap("zrm_r_common_alert_button_yes");
    wait(0.3f);
}

void BattleJourney::winBattle() {
    stabHole(battle().getHoleHit()->holeIndex);
    until("ZRMBattleResultLayer");
}

void BattleJourney::avoidThePirate() {
    // The wait is repeated after each move, passes included, so the test for a decided battle sees
    // the state after the opponents have moved.
    for (awaitTurn(); !isDecided(); awaitTurn()) {
        const ZRMBattleHoleData* hole = openHole(ZRMHoleType::Plain);
        if (!hole) {
            battle().getPlayerSelf()->pass(); // a player cannot choose to, but this one has nowhere safe left to stab
            continue;
        }
        stabHole(hole->holeIndex);
        if (!hole->stabbed) tap("zrm_r_common_alert_button_yes"); // too weak, and asked to pass
    }
}

void BattleJourney::loseBattle() {
    avoidThePirate();
    until("ZRMBattleOverContinueLayer");
}

void BattleJourney::leaveBattle() {
    // After a defeat the offer to continue lies in the way, so it must be gone before the banner
    // is tapped.
    untilGone("ZRMBattleOverContinueLayer");
    tap("ZRMBattleResultLayer");
    until("ZRMMenuScene");
}
