/*
 * Brings a player to the place where an errand begins, supplies several of the triggers, and
 * afterwards plays on until the hub responds again. Most ways there pass through atHubWith, which
 * resets the belongings on the server and then either starts the game or refreshes the running
 * one. The way back is a loop: getBackToHub pauses, lets makeAMove deal with whatever is on
 * display, and stops when nothing has needed a move for two pauses in a row. A flag set by
 * fightAndWin tells moveInBattle to wait for the first turn, and m_player names the account in
 * use.
 */
#include "tests/journeys/faults/ErrandJourney.h"

#include "api/ZRMAPI.h"
#include "app/SaveFiles.h"
#include "app/ZRMSceneUtil.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMPresentManager.h"
#include "data/ZRMStatusManager.h"
#include "data/rules/LevelRules.h"
#include "data/rules/ToolRules.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "map/ZRMMapLayer.h"
#include "scenes/ZRMMenuScene.h"
#include "server/accounts/Account.h"
#include "shop/ZRMMapChargingItemListLayer.h"
#include "tavlo/TVLPushNotification.h"
#include "tests/support/ResultSteps.h"
#include "tools/smith/ZRMToolsSmithCellLayer.h"
#include "tools/widgets/ZRMToolCellLayer.h"

#include <filesystem>

namespace {

using Entry = ZRMOtherMenuLayer::Entry;

constexpr int Bread = 4, Octopus = 13;
/// Pauses in a waiting room that nobody has joined, not even the player, after which the player closes it.
constexpr int PatienceInAnEmptyRoom = 6;
constexpr int CommonTreasure = 12, CommonEventTreasure = 9012;

// While this holds, makeAMove only waits. The store's own prompt is the exception, as it is
// answered before this check.
bool isBusy() {
    return Director::shared().isChangingScene() || ZRMAPI::sharedInstance()->getLoadingCount() > 0 ||
           Driver::sees("ZRMAPILayer");
}

} // namespace

// Ways to get there

void ErrandJourney::atHubWith(const std::function<void()>& arrange) {
    const auto prepare = [&] {
        server().edit(server::TestAccess::FirstPlayer, [](server::Account& account) {
            for (const server::OwnedTool& tool : account.tools()) {
                // Slot 0 means that the tool is in no slot. Such leftovers of earlier errands go,
                // while the tools in the ready slots stay.
                if (tool.slot == 0) account.removeTool(tool.id);
            }
        });
        server().setToolMax(30);
        server().setKp(5000);
        server().setKnives(20);
        server().setExp(rules::expWithLevel(Level));
        server().setStamina(FullStamina);
        // Runs last, so that an errand's own values win: setKnives(0) replaces the 20 given above.
        if (arrange) arrange();
    };
    // A game that is not running picks the values up as it starts. A running one has to be told,
    // hence the reload after prepare.
    if (!isRunning()) return startAtHub(prepare);
    prepare();
    renewHub();
}

/// Much cheaper than a new start.
void ErrandJourney::renewHub() {
    ServerCaller caller(hub(), {});
    caller.reloadStatusAndTools({});
    caller.send(api::getPresent, {}, [](const Json& answer) {
        // The old list is dropped before the answer is loaded, so that presents of the previous
        // errand do not linger beside the new ones.
        ZRMPresentManager::purge();
        ZRMPresentManager::sharedManager()->loadPresent(answer);
    });
    until(isHubIdle, "the reload");
    // Set before the scene is built, so that every errand begins on the same tab, wherever the
    // last one ended.
    ZRMMenuManager::sharedManager()->setNowMenuType(ZRMMenuTypeMap);
    ZRMSceneUtil::changeScene(ZRMMenuScene::scene());
    untilHub();
}

bool ErrandJourney::isRunning() {
    return Director::shared().runningScene() != nullptr;
}

void ErrandJourney::beforeLaunch() {
    quit();
    // An account that is already there is used again; only a device without a login key is
    // prepared and signed up.
    if (std::filesystem::exists(gameFile(savefiles::LoginKey))) return;
    prepareDevice();
    signUp();
}

void ErrandJourney::onANewDevice() {
    beforeLaunch();
    // Both files must go. With the backup left in place, the game could log in with that instead
    // of registering.
    for (const auto file : {savefiles::LoginKey, savefiles::LoginKeyBackup}) std::filesystem::remove(gameFile(file));
}

void ErrandJourney::withADamagedKey() {
    beforeLaunch();
    // The good key is copied to the backup before the main file is overwritten; the other way
    // round, no valid key would be left. The start then logs in twice, the second time with the
    // backup.
    ASSERT_TRUE(Files::write(gameFile(savefiles::LoginKeyBackup), *Files::read(gameFile(savefiles::LoginKey))));
    ASSERT_TRUE(Files::write(gameFile(savefiles::LoginKey), "barnacles"));
}

void ErrandJourney::withAPurchaseUnreported() {
    inShop();
    // The failure is planned before the purchase. The store confirms it, the report to the server
    // fails, and the game quits at the alert without a retry, so the next start finds the purchase
    // still pending.
    server().failOnce("onChargingSelection.api", server::Fault::NoConnection);
    buyFirstPack();
    answerStore(true);
    until("ZRMAlertLayer");
    quit();
}

void ErrandJourney::beforeAStaminaPoint() {
    atHubWith([this] { server().setStamina(3); });
    // Leaves one second until the next point: with 180 seconds remaining, 179 are skipped. The
    // lower bound keeps a remainder of 0 from becoming a step back in time.
    const std::chrono::seconds skipped(std::max(ZRMStatusManager::sharedManager()->gettimeRemain() - 1, 0));
    server().advanceTime(skipped);
    // The game's clock moves by the same amount as the server's, so that the two still agree on
    // when the point is due.
    Clock::advance(static_cast<double>(skipped.count()));
}

void ErrandJourney::atStage(int stageId) {
    atHubWith([&] {
        server().advanceTime(std::chrono::minutes(2)); // too long for a start to count as the last one's retry
        server().forceTreasure(stageId == EventStage ? CommonEventTreasure : CommonTreasure);
    });
    openStage(stageId);
}

void ErrandJourney::inBattle(int stageId) {
    atStage(stageId);
    tap("zrm_r_main_btn_battle.png");
    awaitFirstTurn();
}

void ErrandJourney::atContinueOffer(int stageId) {
    inBattle(stageId);
    lose();
    until("ZRMBattleOverContinueLayer");
}

void ErrandJourney::atRefillPrompt() {
    // Without stamina the challenge leads to the recommendation, whose use button opens the prompt
    // that the trigger taps.
    atHubWith([this] { server().setStamina(0); });
    challengeStage(FirstStage);
    until("ZRMMapKnifeRecommendLayer");
    wait(0.5f);
    using Prompt = ZRMMapKnifeRecommendLayer;
    tap(find<Prompt>()->childByTag(Prompt::PanelTag)->childByTag(Prompt::UseButton));
    untilGone("ZRMMapKnifeRecommendLayer");
}

void ErrandJourney::atBoxPrompt() {
    atHubWith([this] { server().setToolMax(1); });
    challengeStage(FirstStage);
    tap("zrm_r_common_alert_button_ok");
    untilGone("ZRMAlertLayer");
}

void ErrandJourney::withASlotChanged() {
    // The changed slots are not sent from here: onReadyEnd goes out when the player leaves the
    // tab, and that is the trigger.
    atHubWith([this] { server().grantTool({Bread, 1}, rules::ReadySlotCount); });
    openTab(ZRMMenuTypeReady);
    press("zrm_r_tool_close.png");
}

void ErrandJourney::atSale() {
    // Filled in while atHubWith runs, so the id is known before the tool's cell is looked for.
    std::int64_t spare = 0;
    atHubWith([&] { spare = server().grantTool({Octopus, 1}); });
    openTab(ZRMMenuTypeTools);
    tapTool(spare);
    press("zrm_r_tool_btn_sale");
}

void ErrandJourney::atSmith() {
    std::int64_t base = 0;
    std::int64_t material = 0;
    atHubWith([&] {
        base = server().grantTool({Octopus, 1});
        material = server().grantTool({Octopus, 1});
        // With the outcome fixed, the errand's deal can count on one tool used up and 100 kp paid.
        server().forceSmithOutcome(server::SmithOutcome::Success);
    });
    openTab(ZRMMenuTypeTools);
    tapTool(base);
    press("zrm_r_tool_btn_strengthen");
    press("zrm_r_tool_btn_select");
    tapTool(material);
    press("zrm_r_tool_btn_smith");
    tap(findAll<ZRMToolsSmithCellLayer>().front());
}

void ErrandJourney::atGacha() {
    atHub();
    openTab(ZRMMenuTypeGacha);
}

void ErrandJourney::inShop() {
    constexpr int ShopArea = 99;
    atHub();
    tapArea(ShopArea);
}

void ErrandJourney::inShopOverABattle() {
    // Without knives the lost battle offers the purchase in place of a continue, so the shop opens
    // on top of the battle.
    atHubWith([this] { server().setKnives(0); });
    startBattle(KrakenStage);
    lose();
    tap("zrm_r_gacha_btn_buy");
}

void ErrandJourney::inOtherMenu() {
    atHub();
    openTab(ZRMMenuTypeOther);
}

void ErrandJourney::inPresentBox() {
    atHubWith([this] {
        server().edit(m_player, [](server::Account& account) {
            // Clears the box first, so that it holds exactly one present. Receiving one and
            // receiving all then come to the same deal.
            for (const server::Present& present : account.presents()) account.markReceived(present.id);
            account.addPresent({.tool = {Octopus, 1}});
        });
    });
    openTab(ZRMMenuTypeOther);
    choose(Entry::Present);
}

void ErrandJourney::atCampaignDialog() {
    if (isRunning()) { // a code works once for each player
        signUp();
        // Relies on player ids being handed out one after the other. From here on account() reads
        // the new player.
        ++m_player;
    }
    startAtHub();
    openTab(ZRMMenuTypeOther);
    choose(Entry::Campaign);
}

void ErrandJourney::atRenameDialog() {
    atHubWith(
        [this] { server().edit(m_player, [](server::Account& account) { account.player().nickname = "Anne"; }); });
    openTab(ZRMMenuTypeOther);
    choose(Entry::Rename);
}

void ErrandJourney::atPushPrompt() {
    inOtherMenu();
    TVLPushNotification::setPushKey("device-7");
    ZRMDataRetainer::getInstance()->setPushPermission(ZRMDataRetainer::PushOff);
    chooseUnlistedEntry(*this, Entry::Push);
}

void ErrandJourney::inOperatorMenu() {
    atHub();
    hub()->onMenuButton(hub()->tabBar(), ZRMMenuTypeOperater); // no tab leads there
    untilHub();
}

void ErrandJourney::tapTool(std::int64_t id) {
    const auto cells = findAll<ZRMToolCellLayer>();
    // Goes by the tool's id, not its kind, because the smith's base and material are two tools of
    // the same kind.
    const auto cell = std::ranges::find(cells, id, [](auto* each) { return each->getTool()->id; });
    tap(cell == cells.end() ? nullptr : *cell);
    wait(0.5f);
}

void ErrandJourney::press(const std::string& name) {
    tap(name);
    wait(0.5f);
}

// Triggers

void ErrandJourney::launchWithPushKey() {
    launch();
    TVLPushNotification::setPushKey("device-7");
}

void ErrandJourney::fightAndWin() {
    tap("zrm_r_main_btn_battle.png");
    // Only notes the battle. The call that starts it may fail first, and waiting for a turn here
    // would leave the alert unanswered.
    m_isBattleAhead = true;
}

void ErrandJourney::lose() {
    // A boss battle has its turn count set to 1 first, so that it can be lost without being played
    // out.
    if (ZRMBattleManagerHelper::getBattleType() == ZRMBATTLETYPE::Boss) ZRMBattleManagerHelper::setBossTurnCount(1);
    avoidThePirate();
}

void ErrandJourney::buyFirstPack() {
    until("ZRMChargingItemCellLayer");
    wait(0.5f);
    // The last child of the first cell is taken as its button.
    tap(findAll<ZRMChargingItemCellLayer>().front()->children().back().get());
    tap("zrm_r_mkshop_charge_use_button");
}

// The way back

void ErrandJourney::getBackToHub() {
    constexpr float Pause = 0.5f; // longer than any slide, and than any delay before an alert
    constexpr int MostPauses = 600;
    // The hub must be found idle at two checks in a row; any move in between starts the count
    // again. At half a second each, 600 pauses give up after 300 seconds.
    for (int pauses = 0, idle = 0; idle < 2; ++pauses) {
        if (pauses == MostPauses) throw DriveError("The player never gets back to the hub");
        wait(Pause);
        const bool moved = makeAMove();
        idle = !moved && isHubIdle() && !sees("ZRMMapStageOnlineDetailLayer") ? idle + 1 : 0;
    }
    // A battle that never began must not make the next errand wait for its first turn.
    m_isBattleAhead = false;
    untilHub();
    // Proves that the hub takes a tap by changing the tab, which needs a tab other than the
    // current one.
    const bool isThere = ZRMMenuManager::sharedManager()->getNowMenuType() == ZRMMenuTypeReady;
    openTab(isThere ? ZRMMenuTypeTools : ZRMMenuTypeReady);
}

void ErrandJourney::pressFirstButton(const ZRMAlertLayer* alert) {
    tap(alert->childByTag(ZRMAlertLayer::ContainerTag)->childByTag(ZRMAlertLayer::FirstButtonTag));
}

bool ErrandJourney::makeAMove() {
    if (sees("Buy") || sees("購入する")) {
        answerStore(true);
        return true;
    }
    if (isBusy()) return false;
    if (auto* alert = find<ZRMAlertLayer>()) {
        // An alert that is still sliding is left alone, but counts as a move, so that the hub is
        // not taken for idle beneath it.
        const bool isSliding = alert->childByTag(ZRMAlertLayer::ContainerTag)->hasActions();
        if (!isSliding) answer(alert);
        return true;
    }
    if (sees("ZRMBattleScene")) return moveInBattle();

    if (sees("ZRMTopScene") && sees("ZRMNameLayer")) {
        enter("Mary");
    } else if (sees("ZRMGachaAnimLayer")) {
        drag({190, 60}, {180, windowSize().height * 0.6f}); // the stab
        tap(windowSize().centre());
    } else if (!shownResultDialog().empty()) {
        // Reached only outside the battle scene.
        closeResultDialogs(*this);
    } else if (isInAnEmptyRoom() && ++m_pausesInAnEmptyRoom > PatienceInAnEmptyRoom) {
        tap("zrm_r_common_btn_close.png");
    } else {
        return false;
    }
    return true;
}

bool ErrandJourney::isInAnEmptyRoom() {
    const bool isEmpty = sees("ZRMMapStageOnlineDetailLayer") && battle().getPlayerCount() == 0;
    if (!isEmpty) m_pausesInAnEmptyRoom = 0;
    return isEmpty;
}

bool ErrandJourney::moveInBattle() {
    const bool isOnline = ZRMBattleManagerHelper::getBattleType() == ZRMBATTLETYPE::Online;
    // The exchange clears the flag, so the first turn is awaited once for each battle.
    if (std::exchange(m_isBattleAhead, false)) awaitFirstTurn();

    if (sees("ZRMMapChargingItemListLayer")) {
        tap("zrm_r_common_btn_return");
    } else if (sees("ZRMBattleOverContinueLayer")) {
        // Takes the continue if it is offered, and otherwise declines, so that the battle can end.
        tap(sees("zrm_r_battle_continue_btn_yes") ? "zrm_r_battle_continue_btn_yes" : "zrm_r_battle_continue_btn_no");
    } else if (sees("ZRMBattleResultLayer")) {
        tap(lookFor("ZRMBattleResultLayer").back().node);
    } else if (isMyTurn()) {
        // Online, only the server knows where the pirate is, and every hole looks plain.
        stabHole((isOnline ? openHole(ZRMHoleType::Plain) : battle().getHoleHit())->holeIndex);
    } else {
        return false;
    }
    return true;
}
