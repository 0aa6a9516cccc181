/*
 * Checks the layer that lies over the battle: countdown, turn banners and shade, boss attack, tool
 * effects, result banner and the offer to continue. The fixture opens a fresh overlay, registers
 * itself as its delegate and collects the reported events. Most checks go by the names of
 * animations, gathered over a stretch of time by watch, so they cover the order of the sections as
 * well as their end. Several tests repeat or interrupt a call on purpose, because a second call
 * must not stack a second node.
 */
#include "battle_ui/overlay/ZRMBattleOverLayer.h"
#include "data/ZRMStatusManager.h"
#include "tests/battle_ui/DisplayTest.h"

namespace {

using Event = ZRMBattleOverEventType;
using enum ZRMBATTLETYPE;

// The fixture is the delegate itself, so events outlives a change of overlay and a test that opens
// several has to empty it in between.
class Overlay : public DisplayTest, public ZRMBattleOverLayerDelegate {
protected:
    ZRMBattleOverLayer* open(ZRMBATTLETYPE type = Normal) {
        auto* overlay = show<ZRMBattleOverLayer>(type);
        overlay->setDelegate(this);
        return overlay;
    }

    /// Lets the time pass, and gives the animations in the order in which they started.
    static Names watch(float seconds) {
        // A name is entered once, at its first sighting, so a section that plays twice does not
        // show up twice.
        Names seen;
        const auto note = [&] {
            for (const std::string& name : playing()) {
                if (std::ranges::count(seen, name) == 0) seen.push_back(name);
            }
            // Returning false keeps stepUntil going for the whole time.
            return false;
        };
        // Looks once before the first step, so that an animation started by the call just made is
        // not missed.
        note();
        stepUntil(note, seconds);
        return seen;
    }

    std::vector<Event> events;

private:
    void onEventBattleOver(ZRMBattleOverLayer*, Event event) override { events.push_back(event); }
};

TEST_F(Overlay, TheCountDownSoundsThreeTimesAndThenGoes) {
    ZRMBattleOverLayer* overlay = open();
    // Values above 3 are not part of the display. From 3 on, the section number is 4 minus the
    // value, and 0 is "go".
    overlay->updateCoundDown(4);
    EXPECT_THAT(watch(1), IsEmpty());
    for (const auto& [value, section] : {std::pair{3, "1"}, {2, "2"}, {1, "3"}, {0, "go"}}) {
        overlay->updateCoundDown(value);
        EXPECT_THAT(watch(1), ElementsAre(std::string("zrm_f_battle_count.sam count_") + section));
    }
    EXPECT_FALSE(overlay->childByTag(ZRMBattleOverLayer::CountDown));
    // The countdown is over and its node gone, so a late 3 must not bring a fourth sound: six
    // calls give three in all.
    overlay->updateCoundDown(3);
    EXPECT_EQ(takeSounds(), Names(3, "battle_count"));
}

TEST_F(Overlay, TheShadeStaysFromTheFirstEnemyTurnToThePlayers) {
    for (const auto& [type, opponent] : {std::pair{Normal, "enemy"}, {Online, "rival"}}) {
        const std::string shade = fmt::format("zrm_r_battle_over_{}.png", opponent);
        ZRMBattleOverLayer* overlay = open(type);
        overlay->showEnemyTurn();
        // Several enemies may follow one another, so a second call adds neither a banner nor a
        // shade. The shade outlasts the banner.
        overlay->showEnemyTurn();
        EXPECT_THAT(playing(), ElementsAre(fmt::format("zrm_f_buttle_{}_turn.sam enemy_turn", opponent)));
        wait(2);
        EXPECT_THAT(playing(), IsEmpty());
        EXPECT_EQ(lookFor(shade).size(), 1u);

        overlay->showYourTurn();
        // The new turn begins while the old shade is still fading, so the layer must not take the
        // fading one for its current shade.
        overlay->showEnemyTurn();
        wait(0.3f);
        EXPECT_EQ(lookFor(shade).size(), 1u) << "a new one rises while the old one fades";
        overlay->showTurnEnd();
        // The enemy banner started only 0.3 s earlier. It would turn up in the list if the
        // player's turn did not remove it.
        overlay->showYourTurn();
        EXPECT_THAT(watch(2), ElementsAre("zrm_f_buttle_your_turn.sam your_turn"));
        EXPECT_FALSE(sees(shade));
    }
}

TEST_F(Overlay, TheBossCountsDownWarnsAndAttacksInTimeWithItsSounds) {
    const std::string counter = "zrm_f_battle_boss_turn_count.sam ";
    // The count is kept outside the overlay. It is set to 0 here to show that a reset in a normal
    // battle leaves it alone.
    ZRMBattleManagerHelper::setBossTurnCountMax(12);
    ZRMBattleManagerHelper::setBossTurnCount(0);
    open()->resetBossTurnForContinue();
    EXPECT_EQ(ZRMBattleManagerHelper::getBossTurnCount(), 0) << "not a boss battle";

    ZRMBattleOverLayer* overlay = open(Boss);
    overlay->showBossAttackEffect();
    overlay->showEnemyTurn();
    // Times count from the start of the attack, and each entry lists the sounds since the one
    // before. Two entries close together bracket a sound: silence up to 0.7 and a sound by 0.9
    // place it between the two.
    const std::pair<float, Names> timeline[] = {
        {0.7f, {}}, {0.9f, {"boss_turnstand"}}, {1.9f, {}}, {2.1f, {"boss_turncountdown"}},
        {4.3f, {}}, {4.5f, {"boss_turnstand"}}, {5.9f, {}}, {6.1f, {"boss_attack"}},
        {9, {}}};
    for (float now = 0; const auto& [time, sounds] : timeline) {
        // Waits for the difference alone, for example 0.2 s from 0.7 to 0.9, and remembers the new
        // time in the same step.
        wait(time - std::exchange(now, time));
        EXPECT_EQ(takeSounds(), sounds) << time;
    }
    EXPECT_THAT(playing(), ElementsAre(counter + "boss_turn_count", "boss_turn_attact.sam boos_turn_attact"));
    EXPECT_TRUE(sees("zrm_r_battle_over_boss.png") && !sees("zrm_r_battle_over_enemy.png"));

    // Continuing fills the count up to its maximum, removes the attack and sends the counter back
    // to its loop.
    overlay->resetBossTurnForContinue();
    EXPECT_EQ(ZRMBattleManagerHelper::getBossTurnCount(), 12);
    EXPECT_THAT(playing(), ElementsAre(counter + "loop"));
}

TEST_F(Overlay, EachSkillPlaysItsOwnEffectOrNone) {
    // The effect depends on skill, battle type and tool together. Skill 35 with tool 76 shows
    // nothing in a normal battle but has an effect online; skill 39 with the same tool switches
    // from one file to another. Some skills borrow the effect of another number, as 13 does from
    // 7. A null effect means that nothing may play.
    const struct {
        int skill;
        int tool;
        ZRMBATTLETYPE battle;
        const char* effect;
    } cases[] = {
        {3, 1, Normal, "03-05_07_18.sam 3"},
        {4, 1, Normal, "03-05_07_18.sam 4"},
        {5, 1, Normal, "03-05_07_18.sam 5"},
        {6, 1, Normal, nullptr},
        {7, 1, Normal, "03-05_07_18.sam 7"},
        {13, 1, Online, "03-05_07_18.sam 7"},
        {14, 1, Normal, nullptr},
        {17, 1, Normal, "20.sam 20"},
        {18, 1, Normal, "03-05_07_18.sam 18"},
        {21, 76, Online, nullptr},
        {22, 1, Online, nullptr},
        {35, 76, Normal, nullptr},
        {35, 76, Online, "toolid_76.sam one_time"},
        {36, 1, Normal, "toolid_75.sam one_time"},
        {37, 76, Online, "toolid_74.sam one_time"},
        {38, 1, Normal, nullptr},
        {38, 1, Online, "38.sam one_time"},
        {39, 76, Normal, "toolid_78.sam one_time"},
        {39, 76, Online, "toolid_76.sam one_time"},
    };
    for (const auto& each : cases) {
        // A new overlay for each row keeps the rows apart. The effect must also have gone by
        // itself after the two seconds.
        open(each.battle)->showToolEffect(toolWith({static_cast<ZRMSkillType>(each.skill)}, each.tool));
        EXPECT_EQ(watch(2), each.effect ? Names{std::string("zrm_f_tools_effect_") + each.effect} : Names{})
            << each.skill;
        EXPECT_THAT(playing(), IsEmpty()) << each.skill;
    }
    // The result of create is passed on as it comes, so the overlay has to cope with whatever a
    // level of 99 yields.
    open()->showToolEffect(ZRMToolData::create(1, 99));
    EXPECT_THAT(playing(), IsEmpty()) << "no such level";
}

TEST_F(Overlay, TheLastGambleIsThrownToItsEnd) {
    const std::string dice = "zrm_f_tools_effect_21.sam 21_";
    ZRMBattleOverLayer* overlay = open();
    for (const bool won : {true, false}) {
        // The first throw has the opposite outcome and is cut off after 0.8 s. If it ran on, its
        // result would appear beside that of the second.
        overlay->showToolEffectGamble(!won);
        wait(0.8f);
        overlay->showToolEffectGamble(won);
        EXPECT_THAT(watch(3), ElementsAre(dice + "start", dice + "judge", dice + (won ? "win" : "lose")));
        EXPECT_THAT(playing(), IsEmpty());
    }
}

TEST_F(Overlay, ACutInHangsFromTheUsersPanel) {
    ZRMBattleOverLayer* overlay = open();
    overlay->showToolEffectEnemy(2, 0);
    // The order counts from 0, so 2 belongs to enemy3 and 4 to nobody. The position is read before
    // any time passes.
    EXPECT_EQ(lookFor("zrm_f_battle_enemy_cutin.sam").at(0).frame.origin(), (Vec2{163, 390}));
    EXPECT_THAT(watch(2), ElementsAre("zrm_f_battle_enemy_cutin.sam enemy3"));
    overlay->showToolEffectEnemy(4, 0);
    EXPECT_THAT(playing(), IsEmpty());

    overlay = open(Online);
    // Going through all orders leaves one rival cut-in, not one for each order.
    for (int order = 0; order < rules::MostPlayers; ++order) overlay->showToolEffectEnemy(order, 0);
    EXPECT_THAT(playing(), ElementsAre("zrm_f_battle_online_rival_cutin.sam rival"));
}

TEST_F(Overlay, OneBlockerLetsTheBannerHearEveryTap) {
    ZRMBattleOverLayer* overlay = open();
    overlay->takeTouch(true);
    // Blockers are not counted: two requests make one blocker, and a single release at the end
    // removes it.
    overlay->takeTouch(true);
    overlay->showLose();
    // The tap lands far from the second one further down, and both must reach the banner although
    // the blocker is on the stage.
    tap(Vec2{5, 5});
    const std::string lose = "zrm_f_battle_result_youlose.sam you_lose_";
    EXPECT_THAT(watch(2), ElementsAre(lose + "1", lose + "2"));
    tap(Vec2{300, 470});
    EXPECT_THAT(events, ElementsAre(Event::BannerTapped, Event::BannerTapped));

    overlay->takeTouch(false);
    EXPECT_FALSE(overlay->childByTag(ZRMBattleOverLayer::Blocker));
}

TEST_F(Overlay, TheOfferToContinueTakesOneAnswer) {
    for (const auto& [button, event] : {std::pair{"yes", Event::Continue}, {"no", Event::GiveUp}}) {
        const std::string key = std::string("zrm_r_battle_continue_btn_") + button;
        open()->showContinue();
        wait(0.5f);
        // A tap beside the buttons is no answer and must leave the offer open.
        tap(Vec2{5, 5});
        tapOn(key);
        // The button is still visible for the second tap, but the answer has been given: one event
        // and one sound.
        tapOn(key);
        wait(0.5f);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(event));
        EXPECT_THAT(takeSounds(), ElementsAre("button"));
        EXPECT_FALSE(sees("ZRMBattleOverContinueLayer"));
        EXPECT_EQ(sees("ZRMBattleResultLayer"), event == Event::GiveUp);
    }
}

TEST_F(Overlay, WithoutAKnifeTheOfferLeadsToTheShopAndBack) {
    using ShopEvent = ZRMMapChargingItemListLayerEvent;
    // Without a knife there is nothing to continue with, so the button to buy takes the place of
    // "yes".
    ZRMStatusManager::sharedManager()->setmagicknifes({});
    ZRMBattleOverLayer* overlay = open();
    overlay->showContinue();
    wait(0.5f);
    EXPECT_FALSE(sees("zrm_r_battle_continue_btn_yes"));
    tapOn("zrm_r_gacha_btn_buy");
    auto* shop = overlay->child<ZRMMapChargingItemListLayer>(ZRMBattleOverLayer::Shop);
    ASSERT_TRUE(shop);

    // The knives have to be there before the shop reports back, because the renewed offer shows
    // their number. The test sends the shop's events itself, and the visit does not count as an
    // answer.
    ZRMStatusManager::sharedManager()->setmagicknifes(ZRMMagicKnife::createArray(5));
    overlay->onEventChargingItemListLayer(shop, ShopEvent::SuccessAlertClosed, {});
    overlay->onEventChargingItemListLayer(shop, ShopEvent::Return, {});
    EXPECT_FALSE(sees("ZRMMapChargingItemListLayer") || sees("zrm_r_gacha_btn_buy"));
    EXPECT_TRUE(sees("zrm_r_battle_continue_btn_yes") && sees(localized("message_magic_knife_possession") + "5"));
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
