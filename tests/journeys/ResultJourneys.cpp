// The dialogs that follow a battle. After the first, these battles are won behind the scenes, with just the loot that
// the test is about.

#include "app/ZRMSceneUtil.h"
#include "app/ui/ListView.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle/rules/Frames.h"
#include "battle_ui/results/ZRMBattleBossResultTreasureInfoLayer.h"
#include "data/ZRMBossStageManager.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMTreasureManager.h"
#include "data/rules/LevelRules.h"
#include "engine/audio/AudioEngine.h"
#include "menus/treasure/ZRMTreasureCategoryLayer.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/BattleJourney.h"
#include "tests/support/ResultSteps.h"

namespace {

using Battle = ZRMBattleManagerHelper;
using Chain = std::vector<std::string>;

// These names are compared with shownResultDialog(). From Reveal to Tools they stand in the order
// in which a battle that brings everything shows them; Rate belongs to online battles and comes
// before Tools.
const std::string Reveal = "ZRMBattleResultInfoLayer";
const std::string Treasure = "ZRMBattleResultTreasureInfoLayer";
const std::string StageBonus = "ZRMBattleResultStageCompBonusInfoLayer";
const std::string AreaBonus = "ZRMBattleResultAreaCompBonusInfoLayer";
const std::string LevelUp = "ZRMBattleResultLevelUpInfoLayer";
const std::string NewArea = "ZRMBattleResultNewAreaInfoLayer";
const std::string NewStage = "ZRMBattleResultNewStageInfoLayer";
const std::string Tools = "ZRMBattleResultToolInfoLayer";
const std::string Rate = "ZRMBattleResultRateInfoLayer";
const std::string ToolDetail = "ZRMToolsDetailLayer";

constexpr const char* RevealButton = "zrm_r_battle_result_info_close.png";
constexpr int LastStageOfFirstArea = 3, FirstStageOfSecondArea = 4, LastStage = 10;
// A stage's treasures are numbered from ten times the stage plus one, so 11 and 12 belong to stage
// 1, 31 to stage 3 and 101 to stage 10.
constexpr int BottledShip = 11, WoodenCoin = 12, Lamp = 31, VaultRarity = 101, EventRarity = 9011;
constexpr int Octopus = 13;
constexpr int Magnet = 5; ///< dropped by the last stage of the first area

// The defaults make win({}) a plain win of the wooden coin on stage 1. Tests also fill it by
// position, so the order of the fields matters.
struct Loot {
    int stage = 1;
    int treasure = WoodenCoin;
    int kp = 0;
    std::vector<int> tools;
};

// A test first wins behind the scenes with win() or playOnline(), which leave their loot in the
// battle managers, then calls returnToHub() to set off the dialogs, and reads or closes them one
// by one. What a battle left stays there for a second return, unless a test changes or cleans it.
class ResultJourney : public BattleJourney {
protected:
    // Goes through a whole battle on the manager, from registering it to its end, with no battle
    // scene. The hub must be on show, since the status is reloaded through it.
    void win(const Loot& loot) {
        ZRMBattleManager* battle = ZRMBattleManager::sharedManager();
        ZRMStageData* boss = ZRMBossStageManager::sharedManager()->getStage(loot.stage);
        ZRMStageData* event = ZRMStageEventManager::sharedManager()->getStage(loot.stage);
        // Whichever manager knows the stage decides the kind of battle, bosses first. An event
        // keeps the type Normal and differs only in the calls that register and end it.
        Battle::setBattleType(boss ? ZRMBATTLETYPE::Boss : ZRMBATTLETYPE::Normal);
        server().forceTreasure(loot.treasure);
        boss    ? battle->registBattleBoss(boss, nullptr)
        : event ? battle->registBattleEvent(event, nullptr)
                : battle->registBattleNormal(ZRMStageManager::sharedManager()->getStage(loot.stage), nullptr);
        wait(0.1f);

        battle->gameStart();
        battle->changeTurn(true);
        // Adds only the difference, so the total is exactly loot.kp whatever the start of the
        // battle gave: with 20 in hand and 500 wanted, 480 are added.
        battle->addKP(loot.kp - battle->getKP());
        for (const int tool : loot.tools) battle->addTool(ZRMToolData::create(tool, 1));
        // Stabbing the hole that hits, as the player, is what wins. A failed ASSERT leaves only
        // win(), and the calling test goes on.
        ASSERT_EQ(battle->stab(battle->getHoleHit()->holeIndex, battle->getPlayerSelf(), false, true, false),
                  ZRMSTABRESULT::Hit);
        battle->stopAllPlayer();
        // Has to take the same branch as the registration above.
        boss    ? battle->endBattleBoss(nullptr)
        : event ? battle->endBattleEvent(nullptr)
                : battle->endBattleNormal(nullptr);
        wait(0.1f);
        // The win changed figures on the server, and the client has to fetch them before the two
        // can agree.
        ServerCaller caller{hub(), {}};
        caller.reloadStatus([] {});
        untilHub();
    }

    // Feeds the online manager the messages a server would send, without a connection. The rate is
    // set once before the battle and once after it has stopped, and that difference is what the
    // rate dialog has to report.
    void playOnline(int rateBefore, int rateAfter, bool won) {
        ZRMStatusManager* status = ZRMStatusManager::sharedManager();
        ZRMBattleOnlineManager* battle = ZRMBattleOnlineManager::sharedManager();
        // Any ID other than the player's own will do for the rival.
        const int me = status->getID(), rival = me + 1;
        Battle::setBattleType(ZRMBATTLETYPE::Online);
        status->setRate(rateBefore);
        battle->gameClean();
        ZRMBattleManagerDelegate screen;
        battle->setDelegate(&screen);
        battle->onOpen(nullptr);
        // Members, barrel and turn order come before the outcome. As in win(), the one who makes
        // the hit is the winner, so a lost battle is a hit by the rival.
        for (const std::string& frame :
             {frames::encode(frames::Members{{{me, "Anne", 40, rateBefore}, {rival, "Bill", 40, 0}}}),
              frames::encode(frames::Barrel{10, 0}), frames::encode(frames::TurnOrder{2, {me, rival}}),
              frames::encode(frames::StabOutcome{.userId = won ? me : rival, .result = ZRMSTABRESULT::Hit})}) {
            battle->onMessage(nullptr, frame);
        }
        // Added whether won or lost, so that the chains can show that a loser is offered no tools.
        battle->addTool(ZRMToolData::create(1, 1));
        // The delegate is a local object and must be taken off before this method returns, or the
        // manager would keep a pointer to it.
        battle->cancelDelegate(&screen);
        battle->stopOnline();
        status->setRate(rateAfter);
    }

    /// As the battle scene does.
    void returnToHub() {
        // Set before the scene changes, so that the new hub finds it.
        ZRMMenuManager::sharedManager()->setShowBattleResult(true);
        ZRMSceneUtil::changeScene(ZRMMenuScene::scene());
        // The hub being left is a ZRMMenuScene as well, so without a frame in between the wait
        // could be met by the old one.
        step();
        until("ZRMMenuScene");
    }

    // The dialog must still lie ahead in the chain, for the loop checks nothing else.
    void skipTo(const std::string& dialog) {
        while (shownResultDialog() != dialog) closeResultDialog(*this);
    }

    /// The texts and figures in the dialog on show, in the order of their tags.
    static std::vector<std::string> words() {
        std::vector<std::string> texts;
        // A dialog must be on show. Only the children of its parts are looked at, so text nested
        // any deeper is left out, as are pictures and buttons.
        const Node* dialog = lookFor(shownResultDialog()).front().node;
        for (const Node* part : dialog->children()) {
            for (const Node* item : part->children()) {
                if (dynamic_cast<const Label*>(item) || dynamic_cast<const AtlasLabel*>(item)) {
                    texts.push_back(item->debugName());
                }
            }
        }
        return texts;
    }

    // The part of the reveal's animation now playing, such as "rare" and then "rare_loop". at(0)
    // throws when the reveal is not on show.
    static std::string section() {
        return static_cast<AnimationNode*>(lookFor("zrm_f_battle_result_info.sam").at(0).node)->section();
    }

    /// Only the lamp is missing from the first area, and its experience brings the third level.
    void nearlyCompleteFirstArea() {
        // Grants 11 to 17, 21 to 27 and 32 to 37, twenty treasures in all.
        for (int stage = 1; stage <= LastStageOfFirstArea; ++stage) {
            for (int treasure = stage * 10 + 1; treasure <= stage * 10 + 7; ++treasure) {
                if (treasure != Lamp) server().grantTreasure(treasure);
            }
        }
        server().setExp(110);
    }
};

TEST_F(ResultJourney, WinningTheLastTreasureOfAnAreaBringsEveryDialogAndOpensTheNextArea) {
    startAtHub([&] {
        nearlyCompleteFirstArea();
        server().forceTreasure(Lamp);
        // The box is made just as large as what it already holds, so the magnet won below is one
        // too many and brings the alert at the end.
        server().setToolMax(static_cast<int>(server().player().tools.size()));
    });
    startBattle(LastStageOfFirstArea);
    battle().addTool(ZRMToolData::create(Magnet, 1)); // as if an earlier stab had found it
    winBattle();
    leaveBattle();
    for (int frame = 0; frame < 8; ++frame) {
        wait(0.8f);
        snap("result-rare-" + std::to_string(frame));
    }

    // Stops at the first wrong dialog, since closing it would put all the later ones out of step.
    for (const std::string& dialog : {Reveal, Treasure, StageBonus, AreaBonus, LevelUp, NewArea, NewStage, Tools}) {
        ASSERT_EQ(shownResultDialog(), dialog);
        wait(0.4f);
        snap(dialog);
        closeResultDialog(*this);
    }
    // The full box is reported only after the last dialog. Its alert leads on to an offer that
    // must be closed too before the map can be used.
    EXPECT_TRUE(hub()->childByTag(ZRMMenuScene::BoxFullAfterBattleTag));
    tap("zrm_r_common_alert_button_ok");
    untilGone("ZRMAlertLayer");
    until("ZRMKnifeRecommendLayerForTBox");
    tap("zrm_r_common_btn_close.png");
    untilGone("ZRMKnifeRecommendLayerForTBox");

    expectClientAndServerAgree();
    EXPECT_EQ(server().player().treasures.at(Lamp), 1);
    // Stage 4 can be opened only if the new area really is open on the map.
    openStage(FirstStageOfSecondArea);
}

TEST_F(ResultJourney, EachDialogSaysWhatWasWon) {
    options().language = "en";
    startAtHub([&] { nearlyCompleteFirstArea(); });
    win({LastStageOfFirstArea, Lamp, 1'234, {4, 3, Magnet, 40, 7}});
    returnToHub();
    wait(4);

    std::map<std::string, std::vector<std::string>> said;
    // Each text is read before its dialog is closed. The wait above lets the reveal count up
    // first, or its figures would be caught halfway.
    for (; !shownResultDialog().empty(); closeResultDialog(*this)) said[shownResultDialog()] = words();

    const std::map<std::string, std::vector<std::string>> expected{
        {Reveal, {"5", "1,234"}},
        {Treasure, {"Keeper's Things", "Everlasting Lamp"}},
        {StageBonus,
         {"You found every treasure of\nGull Harbour: Old Lighthouse!", "Magic Knife ×2\nis yours as a bonus!"}},
        {AreaBonus,
         {"Gull Harbour is complete:\nall its treasures are yours!", "Magic Knife ×5\nis yours as a bonus!"}},
        {LevelUp, {"Everlasting Lamp", "150", "2", "3", "42", "44", "31", "32", "190"}},
        {NewArea, {localized("message_collected_all_rare_item"), "Palms, parrots and a temple nobody finished."}},
        {NewStage,
         {localized("message_get_rare_treasure_unlock_new_area"),
          "The parrots know where he hides. They all disagree."}},
        {Tools, {}}};
    EXPECT_EQ(said, expected);
}

TEST_F(ResultJourney, JapaneseNamesTheCompletedStageFirst) {
    options().language = "ja";
    startAtHub([&] { nearlyCompleteFirstArea(); });
    win({LastStageOfFirstArea, Lamp});
    returnToHub();
    skipTo(StageBonus);
    // English ends this sentence with the place, while Japanese opens with it.
    EXPECT_EQ(words().at(0), "カモメ港「ふるい灯台」の\nお宝をすべて集めた！");
}

TEST_F(ResultJourney, OnlyWhatTheBattleBroughtIsShown) {
    // The rows build on each other: the second wins stage 1's rarity and so opens the next stage,
    // which is why the third, with the same treasure, no longer announces one.
    const struct {
        const char* story;
        Loot loot;
        Chain chain;
    } wins[]{
        {"a trinket", {}, {Reveal, Treasure}},
        {"the next stage is in the same area", {FirstStage, BottledShip}, {Reveal, Treasure, NewStage}},
        {"cleared before", {FirstStage, BottledShip, 0, {1}}, {Reveal, Treasure, Tools}},
        {"an event opens no area", {EventStage, EventRarity}, {Reveal, Treasure, NewStage}},
    };
    // High enough that none of these wins brings a level, which would add a dialog to the chains.
    startAtHub([&] { server().setExp(rules::expWithLevel(60)); });
    for (const auto& [story, loot, chain] : wins) {
        win(loot);
        returnToHub();
        EXPECT_EQ(closeResultDialogs(*this), chain) << story;
        EXPECT_FALSE(sees("ZRMAlertLayer")) << story;
    }

    // Clearing stage 9 makes the last stage playable. Its rarity opens nothing, as no stage
    // follows, so the chain ends after the treasure.
    startAtHub([&] { server().clearStage(LastStage - 1); });
    win({LastStage, VaultRarity});
    ZRMDataRetainer::getInstance()->setreLogin(true);
    returnToHub();
    EXPECT_FALSE(hub()->childByTag(ZRMMenuScene::ReLoginTag)) << "the new day waits for the end of the chain";
    EXPECT_EQ(closeResultDialogs(*this), (Chain{Reveal, Treasure}));
    EXPECT_TRUE(hub()->childByTag(ZRMMenuScene::ReLoginTag));
}

// Both kinds of reveal are tapped shortly before their end, which must do nothing, and again after
// it, which must close them.
TEST_F(ResultJourney, TheRevealCannotBeSkippedAndCountsUpToTheExactKP) {
    startAtHub();
    for (const auto& [treasure, seconds, opening, loop] :
         {std::tuple{WoodenCoin, 1.3f, "normal", "normal_roop"}, {BottledShip, 4.f, "rare", "rare_loop"}}) {
        int coinSounds = 0;
        AudioEngine::shared().setObserver([&](const std::string& file) { coinSounds += file.ends_with("_coin.ogg"); });
        win({FirstStage, treasure, 0, {4, 40}});
        // win() left the total at 0, so this sum is the figure to be shown.
        Battle::getManager()->addKP(9'999'999);
        returnToHub();
        // The button is checked first, because words() needs a dialog to read. Its second text is
        // the KP, which stays "0" until the count begins.
        until([&] { return sees(RevealButton) && words().at(1) != "0"; }, "the count to start");
        EXPECT_EQ(section(), opening);

        wait(0.6f);
        snap(std::string("result-") + opening + "-bursting");
        // With the 0.6 before, the tap falls 0.3 seconds ahead of the end: at 1.0 of 1.3 seconds,
        // or at 3.7 of 4. The 0.35 after it then passes the end by 0.05.
        wait(seconds - 0.9f);
        tap(lookFor(RevealButton).at(0).node);
        wait(0.35f);
        EXPECT_EQ(shownResultDialog(), Reveal);
        EXPECT_EQ(section(), loop);
        EXPECT_EQ(words(), (std::vector<std::string>{"2", "9,999,999"}));
        // The same number for both reveals, though one lasts three times as long.
        EXPECT_EQ(coinSounds, 25);
        // The observer refers to this round's coinSounds, so it has to go before the round ends.
        AudioEngine::shared().setObserver({});
        snap(std::string("result-") + loop);

        tap(lookFor(RevealButton).at(0).node);
        step(2);
        // The next dialog already counts as the one shown while the reveal may still be on its way
        // out.
        EXPECT_EQ(shownResultDialog(), Treasure);
        untilGone(Reveal);
        closeResultDialogs(*this);
    }
}

TEST_F(ResultJourney, ANewTreasureFliesIntoItsEmptyPlace) {
    startAtHub();
    win({});
    returnToHub();
    skipTo(Treasure);
    const auto cell = [] { return find<ZRMTreasureCategoryLayer>()->getIcon(WoodenCoin)->worldFrame(); };
    const std::string picture = "zrm_r_treasure/zrm_r_treasure_00012.png";
    // The place still looks empty while the picture is on its way.
    EXPECT_FALSE(sees("×1"));

    wait(0.75f);
    snap("result-treasure-flying");
    wait(0.2f);
    // By now 0.95 seconds have passed and the picture has reached its cell; the count appears only
    // later, with the 0.6 below.
    EXPECT_TRUE(isSamePoint(lookFor(picture).at(0).frame.centre(), cell().centre()));

    wait(0.6f);
    snap("result-treasure-placed");
    EXPECT_TRUE(sees("×1"));
    EXPECT_FALSE(sees("zrm_p_result_treasure.plist"));
    EXPECT_FALSE(sees("zrm_r_treasure_list_new.png"));
    // Still new to the manager, although the flight shows no mark for it.
    EXPECT_TRUE(ZRMTreasureManager::sharedManager()->isNewTreasure(WoodenCoin));
    expectClientAndServerAgree();
}

TEST_F(ResultJourney, SixRowsListAnyNumberOfTools) {
    // Number 11 is left out, so at the end a row's index and its tool differ by two, not one, and
    // mixing them up would show.
    const std::vector<int> won{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, Octopus};
    startAtHub();
    win({.tools = won});
    returnToHub();
    skipTo(Tools);
    snap("result-many-tools");

    std::map<int, int> seen;
    for (int pull = 0; pull < 5; ++pull) {
        // Still six after every pull, though twelve tools pass by: the list makes do with the same
        // number of rows.
        EXPECT_EQ(find<ListView>()->m_pView->children().size(), 6u);
        // Row tags start at 201, so 201 is the first tool won and 212 the last.
        for (const auto* row : findAll<ZRMToolsDetailCellLayer>()) seen[row->tag() - 201] = row->getData()->toolId;
        drag({200, windowSize().height / 2 - 80}, {200, windowSize().height / 2 + 60});
        wait(1);
    }
    // Every tool must have come by, each under an index of its own, before they are compared in
    // order.
    ASSERT_EQ(seen.size(), won.size());
    for (const auto& [index, tool] : seen) EXPECT_EQ(tool, won.at(index));

    // The octopus is the last tool won, so it can be tapped only because the pulls have reached
    // the end.
    tap("zrm_r_tools/zrm_r_tool_0013.png");
    until(ToolDetail);
    EXPECT_EQ(find<ZRMToolsDetailLayer>()->getToolsData()->toolId, Octopus);
    // The detail lies over the list and is closed first, which brings the list back.
    EXPECT_EQ(closeResultDialogs(*this), (Chain{ToolDetail, Tools}));
}

TEST_F(ResultJourney, ABeatenBossShowsItsToolAndAnUnbeatenOneNothing) {
    startAtHub([&] { server().clearStage(LastStage); });
    win({.stage = KrakenStage, .kp = 500, .tools = {1}});
    ZRMDataRetainer::getInstance()->setreLogin(true);

    // Both returns follow the same won battle; the result set here is what decides whether
    // anything is shown.
    Battle::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::Lost);
    returnToHub();
    EXPECT_EQ(shownResultDialog(), "");

    Battle::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::Won);
    Battle::setToolIDBossBattleGet(Octopus);
    Battle::setToolLevelBossBattleGet(2);
    returnToHub();
    wait(4);
    snap("result-boss");
    skipTo(ToolDetail);
    const ZRMToolData* reward = find<ZRMToolsDetailLayer>()->getToolsData();
    EXPECT_EQ(std::pair(reward->toolId, reward->level), std::pair(Octopus, 2));
    // Showing the reward uses it up, so a later return does not offer it again.
    EXPECT_EQ(Battle::getToolIDBossBattleGet(), 0);
    // The ordinary tool from win() gets no list of its own after a boss.
    EXPECT_EQ(closeResultDialogs(*this), Chain{ToolDetail});
    EXPECT_FALSE(sees("ZRMAlertLayer"));
}

TEST_F(ResultJourney, AnOnlineBattleShowsAChangedRateAndTheWinnersTools) {
    // The rank shown is a tenth of the rate, rounded down, plus one: 1234 gives 124 and 1250 gives
    // 126. 141 and 149 both give 15, so no change is reported, and 9 and 0 both give 1.
    const struct {
        int before, after;
        bool won;
        Chain chain;
        std::vector<std::string> said;
    } battles[]{
        {1234, 1250, true, {Rate, Tools}, {"message_rank_has_risen", "124", "126"}},
        {150, 149, false, {Rate}, {"message_rank_has_fallen", "16", "15"}},
        {141, 149, true, {Tools}, {}},
        {9, 0, false, {}, {}},
    };
    startAtHub();
    // Taken by value, because said[0] is changed from a key to its text below; the picture is
    // named before that, while it is still the key.
    for (auto [before, after, won, chain, said] : battles) {
        playOnline(before, after, won);
        returnToHub();
        if (!said.empty()) {
            snap("result-" + said[0]);
            said[0] = localized(said[0]);
            EXPECT_EQ(words(), said);
        }
        EXPECT_EQ(closeResultDialogs(*this), chain) << before << " to " << after;
    }
}

TEST_F(ResultJourney, WhatTheGameDoesNotKnowIsLeftOutAndTheChainGoesOn) {
    constexpr int Unknown = 777;
    startAtHub([&] { nearlyCompleteFirstArea(); });
    win({LastStageOfFirstArea, Lamp});
    ZRMTreasureData* treasure = Battle::getManager()->getTreasure();
    // Changes the battle's own treasure through its pointer. The new area and stage drop out with
    // it, while the bonuses do not depend on it and stay.
    treasure->id = treasure->category = Unknown;
    Battle::getManager()->addTool(ZRMToolData::create(Unknown, 1));
    returnToHub();
    EXPECT_EQ(closeResultDialogs(*this), (Chain{Reveal, Treasure, StageBonus, AreaBonus, LevelUp, Tools}));

    // With the battle emptied, treasure, level and tools go as well, and only the reveal and the
    // two bonuses are left.
    Battle::getManager()->gameClean();
    returnToHub();
    EXPECT_EQ(closeResultDialogs(*this), (Chain{Reveal, StageBonus, AreaBonus}));

    make<ZRMBattleBossResultTreasureInfoLayer>()->open(hub(), ZRMMenuScene::ResultTreasureTag);
    tap("zrm_r_common_btn_close.png");
    wait(1);
    EXPECT_TRUE(sees("zrm_r_result_treasureinfo.png")) << "without a listener, nobody closes it";
}

} // namespace
