/*
 * Pins down what the bars around the menu show and how they react to input. Each test sets up
 * state first, through the shared status manager, the menu manager or the widget itself, then
 * reads back picture names, frames, debug names, colours and child counts. Nodes under test are
 * hung into the running scene, and wait() or step() lets actions advance before the result is
 * read.
 */
#include "scenes/ZRMMenuButton.h"
#include "scenes/hub/ZRMMenuButtonLayer.h"
#include "scenes/hub/ZRMMenuStatusLayer.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace {

using BarsTest = EngineTest;
using StatusBar = ZRMMenuStatusLayer;

ZRMStatusManager* status() {
    return ZRMStatusManager::sharedManager();
}

TEST_F(BarsTest, TheMeterShowsTenthsOfTheLevelsExperience) {
    struct Case {
        int level, exp, picture;
    };
    // Experience counts from the start of the level: level 2 begins at 100 and spans 150, so 115
    // is one tenth and 114 is none. Anything past the end stops at picture 10, and levels below 1
    // or experience below the level's start give 0.
    for (const Case& c : {Case{1, 9, 0},
                          {1, 10, 1},
                          {1, 99, 9},
                          {2, 114, 0},
                          {2, 115, 1},
                          {1, 500, 10},
                          {3, 0, 0},
                          {0, 50, 0},
                          {-4, 50, 0}}) {
        status()->setlevel(c.level);
        status()->setexp(static_cast<std::uint64_t>(c.exp));
        EXPECT_EQ(StatusBar::getLevelMeterFileName(), fmt::format("zrm_r_status_exp{:02}.png", c.picture))
            << "level " << c.level << ", experience " << c.exp;
    }
}

TEST_F(BarsTest, ALargeKPIsFittedIntoItsFieldAndAChangePops) {
    status()->setKP(123'456'789);
    StatusBar* bar = addTo(scene(), StatusBar::create(), 1);
    EXPECT_NEAR(bar->childByTag(StatusBar::KP)->frame().width, 60, 0.01);

    // Counted before any change, so that the same count at the end shows that both pops have gone
    // and that a change of 0 adds none.
    const std::size_t children = bar->children().size();
    for (const auto& [delta, pop] : {std::pair{1500, "+1,500"}, {-1499, "-1,499"}}) {
        status()->addKP(delta);
        EXPECT_EQ(bar->children().back()->debugName(), pop);
        wait(3);
    }
    status()->addKP(0);
    EXPECT_EQ(bar->children().size(), children);
    // 123,456,789 + 1,500 - 1,499 gives 123,456,790.
    EXPECT_EQ(bar->childByTag(StatusBar::KP)->debugName(), "123,456,790");
}

TEST_F(BarsTest, TheTimerHasTwoDigitsOfSecondsAndNeverAMinus) {
    StatusBar* bar = addTo(scene(), StatusBar::create(), 1);
    bar->displayStamina(7, 3, 5);
    EXPECT_EQ(bar->childByTag(StatusBar::StaminaTime)->debugName(), "3:05");
    bar->displayStamina(7, 12, -1);
    EXPECT_EQ(bar->childByTag(StatusBar::StaminaTime)->debugName(), "12:00");
}

TEST_F(BarsTest, TheTabsFillTheBarWhichHidesOnlyOnce) {
    // Set before the bar is created, since the treasure tab is expected to carry its "on" picture
    // from the start.
    ZRMMenuManager::sharedManager()->setNowMenuType(ZRMMenuTypeTreasureCategory);
    auto* bar = addTo(scene(), ZRMMenuButtonLayer::create(), 1);
    const Rect last = bar->childByTag(ZRMMenuButtonLayerTagOther)->frame();
    EXPECT_EQ(last.x + last.width, 320);
    EXPECT_TRUE(bar->child<ZRMMenuButton>(ZRMMenuButtonLayerTagTreasure)
                    ->getSprite()
                    ->debugName()
                    .ends_with(localized("zrm_r_main_menu_treasure_on_f2p")));

    bar->setIsShown(true);
    // A second hide() must leave the bar at -50 and not move it on to -100.
    for (int time = 0; time < 2; ++time) {
        bar->hide();
        step();
        EXPECT_EQ(bar->position().y, -50);
    }
    bar->show();
    step();
    EXPECT_EQ(bar->position().y, 0);
}

TEST_F(BarsTest, ABadgeIsReplacedSqueezedAndGreyedWithItsButton) {
    auto* button = addTo(scene(), ZRMMenuButton::create(localized("zrm_r_main_menu_other_off_f2p"), nullptr), 1);
    button->setBadge(3);
    button->setBadge(12345);
    // The button's own child plus two for the badge; had the second badge been added to the first,
    // there would be five.
    ASSERT_EQ(button->children().size(), 3);
    const Node* number = button->children().back();
    EXPECT_NEAR(number->frame().width, 16, 0.01);

    director().touches().began(0, {10, 10});
    EXPECT_EQ(number->color(), ZRMMenuButton::PressedTint);
    // Dragging the finger off the button takes the tint away again, from the badge too.
    director().touches().moved(0, {200, 200});
    EXPECT_EQ(number->color(), Color::White);

    button->setBadge(0);
    EXPECT_EQ(button->children().size(), 1);
}

} // namespace
