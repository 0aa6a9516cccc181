#pragma once

#include "menus/other/ZRMOtherMenuLayer.h"
#include "tests/support/BattleJourney.h"
#include "tests/support/OtherMenuSteps.h"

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
    void atGacha();
    void inShop();
    void inShopOverABattle();
    void inOtherMenu();
    void inPresentBox();
    void atCampaignDialog();
    void atRenameDialog();
    void atPushPrompt();
    void inOperatorMenu();

    // Triggers
    void launchWithPushKey();
    void awaitTheStaminaPoll() { wait(3); }
    void fightAndWin();
    void lose();
    void joinOnlineBattle() { openStage(OnlineStage); }
    void leaveTab() { openTab(ZRMMenuTypeTools); }
    void buyFirstPack();
    void choose(ZRMOtherMenuLayer::Entry entry) { chooseEntry(*this, entry); }
    void enter(const std::string& text) { enterText(*this, text); }

protected:
    /// Plays on until the hub takes a tap on a tab: retries, wins the battle, takes the continue and closes dialogs.
    void getBackToHub();
    /// What the player does about an alert that has come to rest.
    virtual void answer(ZRMAlertLayer* alert) = 0;
    void pressFirstButton(const ZRMAlertLayer* alert);
    static bool isRunning();
    server::PlayerState account() { return server().player(m_player); }

private:
    void atHubWith(const std::function<void()>& arrange);
    void renewHub();
    void tapTool(std::int64_t id);
    void press(const std::string& name);

    /// False when there is nothing to do but wait.
    bool makeAMove();
    bool moveInBattle();
    /// Once the server has answered a registration with neither a key nor a refusal, the room stays empty.
    bool isInAnEmptyRoom();

    server::PlayerId m_player = server::TestAccess::FirstPlayer;
    bool m_isBattleAhead = false;
    int m_pausesInAnEmptyRoom = 0;
};
