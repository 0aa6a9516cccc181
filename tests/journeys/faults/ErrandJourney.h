#pragma once

#include "tests/support/BattleJourney.h"

class ZRMAlertLayer;

/// A player who runs errands while the server misbehaves, and who finds the way back to the hub from whatever the game
/// puts before them. Every errand can be run again and again on the one account.
class ErrandJourney : public BattleJourney {
public:
    /// The player's stamina is full when an errand begins, and no errand brings a new level, which would fill it again.
    static constexpr int Level = 21, FullStamina = 50;
    using BattleJourney::EventStage, BattleJourney::FirstStage, BattleJourney::KrakenStage, BattleJourney::OnlineStage;

    // Ways to get there, from the hub or from a game that is not running.
    void atHub() { atHubWith({}); }
    void beforeLaunch();
    void onANewDevice();
    void withADamagedKey();
    void withAPurchaseUnreported();
    void beforeAStaminaPoint();
    void atStage(int stageId);
    void inBattle(int stageId);
    void atContinueOffer(int stageId);
    void atRefillPrompt();
    void atBoxPrompt();
    void withASlotChanged();
    void atSale();
    void atSmith();
    void inShop();
    void inShopOverABattle();

    // Triggers
    void launchWithPushKey();
    void awaitTheStaminaPoll() { wait(3); }
    void fightAndWin();
    void lose();
    void joinOnlineBattle() { openStage(OnlineStage); }
    void leaveTab() { openTab(ZRMMenuTypeTools); }
    void buyFirstPack();

protected:
    /// Plays on until the hub takes a tap on a tab: retries, wins the battle, takes the continue and closes dialogs.
    void getBackToHub();
    /// What the player does about an alert that has come to rest.
    virtual void answer(ZRMAlertLayer* alert) = 0;
    void pressFirstButton(const ZRMAlertLayer* alert);
    static bool isRunning();

private:
    void atHubWith(const std::function<void()>& arrange);
    void renewHub();
    void tapTool(std::int64_t id);
    void press(const std::string& name);

    /// False when there is nothing to do but wait.
    bool makeAMove();
    bool moveInBattle();

    bool m_isBattleAhead = false;
};
