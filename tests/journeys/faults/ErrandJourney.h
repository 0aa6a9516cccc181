#pragma once

#include "tests/support/BattleJourney.h"

class ZRMAlertLayer;

/// A player who runs errands while the server misbehaves, and who finds the way back to the hub from whatever the game
/// puts before them. Every errand can be run again and again on the one account.
class ErrandJourney : public BattleJourney {
public:
    using BattleJourney::EventStage, BattleJourney::FirstStage, BattleJourney::KrakenStage, BattleJourney::OnlineStage;

    // Ways to get there. Each starts the game anew.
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
    /// How often the player presses an alert's first button before looking for another way out.
    static constexpr int MostRetries = 3;

    /// Plays on until the hub takes a tap on a tab: retries, wins the battle, takes the continue and closes dialogs.
    /// A failure that outlasts the retries ends once the player has got to the title scene or to another tab.
    void getBackToHub();

private:
    void atHubWith(const std::function<void()>& arrange);
    void tapTool(std::int64_t id);
    void press(const std::string& name);

    /// False when there is nothing to do but wait.
    bool makeAMove();
    bool answerAlert(ZRMAlertLayer* alert);
    bool moveInBattle();

    int m_alertsAnswered = 0;
    bool m_isBattleAhead = false;
};
