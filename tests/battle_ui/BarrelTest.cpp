/*
 * Checks the scrolling view of the barrel: which slices exist at an offset, the swords and effects
 * drawn on them, the pirate's flight and the choice of pictures. The fixture registers a battle
 * against a canned server answer, puts a view of it on the scene and acts as delegate to both.
 * Stabs reach the view either directly or through the battle, which reports them back to the
 * fixture. Offset 0 is the foot of the barrel, and the top has a negative offset.
 */
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/barrel/BarrelPictures.h"
#include "battle_ui/barrel/ZRMBattleBaseLayer.h"
#include "battle_ui/barrel/ZRMBattleZorumaLayer.h"
#include "data/ZRMBossStageData.h"
#include "data/ZRMEventStageData.h"
#include "tests/support/ApiTest.h"

namespace {

/// A barrel view on the stage, for a battle of the player against one opponent who never moves.
class Barrel : public ApiTest, public ZRMBattleManagerDelegate, public ZRMBattleBaseLayerDelegate {
protected:
    // Only the first two take part in the battle. Departed has no player behind it, but its knives
    // must still be drawn.
    static constexpr ZRMPLAYER Me = 1, Opponent = 2, Departed = 3;

    static ZRMBattleManager& battle() { return *ZRMBattleManager::sharedManager(); }

    // Can be called again within a test, since it clears the scene first. The frame is twice the
    // design size, so positions in the tests are design units. The view is created only once the
    // battle has its holes.
    void build(int holes, float windowHeight = 480) {
        director().viewport().setFrameSize({640, 2 * windowHeight});
        director().viewport().setDesignSize({320, windowHeight});
        ZRMStageData* stage = ZRMStageData::create();
        stage->holemin = stage->holemax = holes;
        server.answer("/api/onBattleBossStart.api", {.body = R"({"status":"OK","battlekey":"key"})"});
        ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Normal);
        battle().registBattleBoss(stage, nullptr);
        ASSERT_TRUE(stepUntil([] { return battle().getHoleNum() > 0; }, 1));
        // Removes the random contents, the pirate's included, so a test finds only what it puts in
        // itself.
        for (ZRMBattleHoleData* hole : battle().getHolesToPlayer()) hole->holeType = ZRMHoleType::Plain;

        scene()->removeAllChildren();
        view = addTo(scene(), ZRMBattleBaseLayer::create(battle().getCurrentStage()), 1);
        view->setDelegate(this);
        battle().setDelegate(this);
    }

    void scrollTo(float offset) {
        view->getScrollView()->setViewOffset({0, offset});
        // Reports the scroll by hand, so that the slices are rearranged before the test looks at
        // them.
        view->tvlScrollViewDidScroll(view->getScrollView());
    }

    // Changes the hole and the view but skips the battle's rules, so neither turn nor STR matters
    // and even Departed can stab.
    void stab(int index, ZRMPLAYER player, ZRMHoleType type = ZRMHoleType::Plain) {
        ZRMBattleHoleData* hole = battle().getHole(index);
        hole->holeType = type;
        hole->putKnife(player);
        view->stab(hole, ZRMSTABBOUNS::None);
    }

    /// The pirate is found for real, so that the engine knows by whom.
    void findPirate(ZRMPLAYER player) {
        battle().getHole(0)->holeType = ZRMHoleType::Pirate;
        // The battle has not been started, and a stab would be refused while it is not playing.
        battle().setPlayInfo(ZRMPLAYINFO::Playing);
        ASSERT_EQ(battle().stab(0, battle().getPlayer(player), false, false, false), ZRMSTABRESULT::Hit);
    }

    // Empty when the hole shows no sword. The hole must lie in a slice that exists at the moment,
    // or there is no button to ask.
    std::string swordIn(int hole) const { return view->buttonOfHole(hole)->getSprite()->debugName(); }

    template <class T>
    std::vector<T*> inContent() const {
        // Looks only at the direct children of the scrolled content, not deeper.
        std::vector<T*> found;
        for (Node* node : view->getScrollView()->m_pView->children()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }

    void didStabbedHoleSomeoneSuccess(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) override { view->stab(hole, bonus); }
    void didEndFlyAnimation() override { ++flightsEnded; }

    ZRMBattleBaseLayer* view = nullptr;
    int flightsEnded = 0;
};

TEST_F(Barrel, AFewSlicesShowEveryHoleThatIsInTheWindow) {
    const struct {
        float windowHeight;
        std::size_t slices;
    } cases[] = {{480, 4}, {588, 4}, {711, 5}, {900, 6}};

    for (const auto& [windowHeight, slices] : cases) {
        build(200, windowHeight);
        const float top = view->getScrollView()->topOffset().y;
        // Down in small steps, and back up in leaps over several slices.
        std::vector<float> offsets;
        // Steps of 37 show each row of 98 at several heights; leaps of 900 replace all visible
        // slices at once.
        for (float offset = top; offset < 0; offset += 37) offsets.push_back(offset);
        for (float offset = 0; offset > top; offset -= 900) offsets.push_back(offset);

        for (const float offset : offsets) {
            scrollTo(offset);
            for (int hole = 0; hole < 200; hole += rules::HolesPerRow) {
                // At the top offset the first row begins right below the sky. The whole-number
                // division comes first, so hole 10 is in row 2 and lies 196 lower.
                const float rowTop = offset + windowHeight - top - ZRMBattleBaseLayer::SkyHeight - hole / 5 * 98;
                if (rowTop <= 0 || rowTop - 98 >= windowHeight) continue;
                const Node* button = view->buttonOfHole(hole);
                ASSERT_TRUE(button) << "hole " << hole << " at " << offset << " in " << windowHeight;
                ASSERT_NEAR(button->worldFrame().top(), rowTop, 0.01f);
            }
        }
        // The number of slices depends on the window, not on the 200 holes or the way scrolled.
        EXPECT_EQ(inContent<ZRMBattleTaruLayer>().size(), slices);
    }
}

TEST_F(Barrel, TheLastHolesOfAnOddBarrelCanBeStabbed) {
    build(25);
    ASSERT_EQ(battle().getHoleNum(), 25);
    battle().getPlayerSelf()->str = 10;
    battle().gameStart();
    scrollTo(0);

    // The slice draws more holes than the battle has. This tap must not use up the turn, or the
    // next one would do nothing.
    tap(view->buttonOfHole(27)); // drawn, but no hole
    tap(view->buttonOfHole(24));
    EXPECT_EQ(battle().getHole(24)->stabbedBy, Me);
}

TEST_F(Barrel, SwordsKeepTheirColoursWhileOutOfSight) {
    build(100);
    stab(0, Me);
    stab(1, Departed);
    stab(99, Opponent);
    EXPECT_TRUE(swordIn(1).ends_with("sword_3.png"));

    scrollTo(0);
    // The slice with hole 0 has been taken away, so its sword can only come back from the battle's
    // data.
    EXPECT_FALSE(view->buttonOfHole(0));
    EXPECT_TRUE(swordIn(99).ends_with("sword_2.png"));
    // A hole without a knife must not show a sword left over from what was drawn before.
    EXPECT_EQ(swordIn(90), "");

    scrollTo(view->getScrollView()->topOffset().y);
    EXPECT_TRUE(swordIn(0).ends_with("sword_1.png"));
    // Pulling the knife changes only the data; the sword stays until the view is told to update.
    battle().getHole(0)->pullKnife();
    view->updateViewKnife();
    EXPECT_EQ(swordIn(0), "");
}

TEST_F(Barrel, EffectsThatShareATagAllGo) {
    build(20);
    stab(3, Me, ZRMHoleType::KP);
    stab(13, Me, ZRMHoleType::KP);
    battle().getHole(4)->holeToolId = 9999; // a tool that has no picture
    stab(4, Me, ZRMHoleType::Tool);
    wait(0.5f);
    // All three effects run at once, the one without a picture included.
    EXPECT_EQ(inContent<AnimationNode>().size(), 3u);
    wait(1.2f);
    EXPECT_TRUE(inContent<AnimationNode>().empty());
}

TEST_F(Barrel, ThePirateWaitsToFlyUntilThePlayerHasComeUpFromTheFoot) {
    build(500);
    scrollTo(0);
    findPirate(Me);
    // The pirate is in the top row, some 9800 units above the foot, so the view has to travel
    // before there is anything to show.
    EXPECT_TRUE(inContent<ZRMBattleZorumaLayer>().empty());

    wait(2.25f);
    // First he is still within the window of 480; a second later even his lower edge is above it,
    // and only then is the flight reported as ended.
    EXPECT_LT(inContent<ZRMBattleZorumaLayer>().at(0)->worldFrame().top(), 480);
    wait(1);
    EXPECT_GT(inContent<ZRMBattleZorumaLayer>().at(0)->worldFrame().y, 480);
    EXPECT_EQ(flightsEnded, 0);
    wait(0.1f);
    EXPECT_EQ(flightsEnded, 1);
}

TEST_F(Barrel, APirateWhomAnotherHasFoundComesBackOnlyForAContinue) {
    build(100);
    scrollTo(0);
    findPirate(Opponent);
    wait(2.7f);
    EXPECT_EQ(flightsEnded, 1);
    EXPECT_TRUE(inContent<ZRMBattleZorumaLayer>().empty());

    // Continuing puts him back inside the window.
    view->resetZoruma();
    EXPECT_LT(inContent<ZRMBattleZorumaLayer>().at(0)->worldFrame().top(), 480);
}

TEST_F(Barrel, TheBossTurnLooksUpAndComesBack) {
    build(100);
    const TVLScrollView* scroll = view->getScrollView();
    scrollTo(-300);
    view->bossTurnScrollAction();
    wait(2);
    EXPECT_NEAR(scroll->getViewOffset().y, scroll->topOffset().y, 1);
    // Touch stays off during the trip, so that the player cannot scroll against it, and returns
    // with the old offset.
    EXPECT_FALSE(scroll->m_bTouchEnabled);
    wait(2);
    EXPECT_NEAR(scroll->getViewOffset().y, -300, 1);
    EXPECT_TRUE(scroll->m_bTouchEnabled);
}

// Uses ids and an area for which there are no pictures. Backgrounds and slices fall back to the
// plain ones, while name plates and guests give an empty name. A boss stage may come without a
// treasure.
TEST_F(Barrel, WhatThePackageHasNoPictureOfLooksPlain) {
    ZRMStageData* event = make<ZRMEventStageData>();
    event->area = 9999;
    ZRMStageData* kraken = ZRMBossStageData::create(1, 0, 0, 0, 0, 0);
    kraken->id = 9999;
    ZRMTreasureData* treasure = ZRMTreasureData::create();
    treasure->id = 9999;

    EXPECT_EQ(barrel::backgroundPicture(event), "zrm_r_normal_back.png");
    EXPECT_EQ(barrel::slicePicture("body", event, treasure), barrel::PlainBody);
    EXPECT_EQ(barrel::slicePicture("body", kraken, nullptr), barrel::PlainBody);
    EXPECT_EQ(barrel::namePlatePicture(event, treasure), "");
    EXPECT_EQ(barrel::guestPicture(event, treasure), "");
    EXPECT_EQ(barrel::guestPicture(kraken, nullptr), "");

    treasure->rare = true;
    // The rare flag alone selects this picture; the treasure's id still has none of its own.
    EXPECT_EQ(barrel::slicePicture("top", ZRMStageData::create(), treasure), "zrm_r_rare_taru_top.png");
}

} // namespace
