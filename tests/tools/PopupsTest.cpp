/*
 * Puts up the popups and bars of the tool screens one at a time and checks what they show, what
 * they report and which sounds they make. The fixture is the listener itself: its callbacks turn
 * what they are told into plain numbers in one list, which takeReports hands over and empties.
 * Widgets are put up with show, or with open when the panel should have finished sliding in before
 * the test goes on. Tools, KP and the smith's base live in shared managers, so a test sets them
 * before it creates the popup that reads them.
 */
#include "tavlo/TVLScrollView.h"
#include "tests/tools/ToolFixture.h"
#include "tools/sale/ZRMToolsSaleInfoLayer.h"
#include "tools/sale/ZRMToolsSaleSelectDetailLayer.h"
#include "tools/smith/ZRMToolsSmithCellLayer.h"
#include "tools/smith/ZRMToolsSmithLastDetailLayer.h"
#include "tools/smith/ZRMToolsSmithListLayer.h"
#include "tools/smith/ZRMToolsSmithResultDetailLayer.h"
#include "tools/widgets/ZRMToolCellLayer.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"
#include "tools/widgets/ZRMToolsSortLayer.h"

namespace {

using Button = ZRMToolsDetailButtontype;
using DetailEvent = ZRMToolsDetailEventType;
using SortType = ZRMToolsSortType;

// Both are children of the popup itself; the close button is not part of the panel.
enum FrameTag { Panel = 3, Close = 4 };

/// Three smiths: a cheap one, one whose price and chance follow the base's level, and one whose price is out of reach.
class ToolPopups : public ToolFixture,
                   public ZRMToolsDetailLayerDelegate,
                   public ZRMToolsSortLayerDelegate,
                   public ZRMToolsSaleSelectDetailLayerDelegate,
                   public ZRMToolsSmithResultDetailLayerDelegate {
protected:
    ToolPopups() {
        ZRMSmithManager::sharedManager()->loadData(Json::parse(R"({"smith": [
            {"id": 1, "name": "Tim", "kp": 100, "success": 60},
            {"id": 2, "name": "Hanna", "kp": 150, "success": 90, "changekp": 1, "changesuccess": 1},
            {"id": 3, "name": "Anvil", "kp": 2400, "success": 100}]})"));
        // Enough for Tim at 100 and for Hanna with a base of up to level 3, but not for Anvil at
        // 2400.
        ZRMStatusManager::sharedManager()->setKP(450);
    }

    // The index starts at 0 while the ids start at 1, so smith(1) is Hanna.
    static ZRMSmithData* smith(int index) { return ZRMSmithManager::sharedManager()->getSmithData(index); }
    static Node* panelOf(const Node* popup) { return popup->childByTag(Panel); }

    // The number no longer tells which enum it came from, so a test should take the reports of one
    // kind of popup before it turns to another.
    void onEventToolsDetail(ZRMToolsDetailLayer* /*popup*/, DetailEvent event) override {
        m_reports.push_back(static_cast<int>(event));
    }
    void onEventToolsSort(ZRMToolsSortLayer* /*popup*/, SortType choice) override {
        m_reports.push_back(static_cast<int>(choice));
    }
    void onEventToolsSaleSelectOnToolIcon(ZRMToolsSaleSelectDetailLayer* /*popup*/, ZRMToolCellLayer* cell) override {
        // Here the report is the id of the tapped tool, not an event code.
        m_reports.push_back(static_cast<int>(cell->getTool()->id));
    }
    void onEventToolsSmithResult(ZRMToolsSmithResultDetailLayer* /*popup*/,
                                 ZRMToolsSmithResultDetailEventType event) override {
        m_reports.push_back(static_cast<int>(event));
    }

    std::vector<int> takeReports() { return std::exchange(m_reports, {}); }

    std::vector<int> m_reports;
};

TEST_F(ToolPopups, TheDetailsOfferTheButtonsAskedForSideBySideAndReportThem) {
    // The last case asks for a second button without a first one and gets none at all.
    const struct {
        Button first, second;
        std::vector<const char*> buttons;
        // For a lone button this is its centre, for a pair the two edges that face each other: 150
        // and 170 leave a gap of 20 around the window's middle at 160.
        std::vector<float> edges;
    } cases[] = {
        {Button::Sale, Button::None, {"zrm_r_tool_btn_sale"}, {160}},
        {Button::Strengthen, Button::Sale, {"zrm_r_tool_btn_strengthen", "zrm_r_tool_btn_sale"}, {150, 170}},
        {Button::OK, Button::None, {"zrm_r_tool_btn_ok"}, {160}},
        {Button::None, Button::Strengthen, {}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.first) * 10 + static_cast<int>(each.second));
        auto* popup = open(ZRMToolsDetailLayer::create(ZRMToolData::create(1, 2), each.first, each.second));
        popup->setDelegate(this);
        std::vector<float> edges;
        std::vector<int> expected;
        for (int i = 0; i < std::ssize(each.buttons); ++i) {
            const Rect button = seen(each.buttons[i])->worldFrame();
            edges.push_back(std::round(each.buttons.size() == 1 ? button.centre().x
                                       : i == 0                 ? button.right()
                                                                : button.x));
            tap(button.centre());
            step();
            // The report names the place and not the kind of button: Sale is the first button in
            // one case and the second in another.
            expected.push_back(static_cast<int>(i == 0 ? DetailEvent::FirstButton : DetailEvent::SecondButton));
        }
        EXPECT_EQ(edges, each.edges);
        EXPECT_EQ(takeReports(), expected);
        EXPECT_EQ(takeSounds().size(), expected.size());
        // Adding up all three pictures shows that no button appeared besides those asked for.
        EXPECT_EQ(countOf("zrm_r_tool_btn_strengthen") + countOf("zrm_r_tool_btn_sale") + countOf("zrm_r_tool_btn_ok"),
                  each.buttons.size());
    }
    // Asked for no button, the lookup falls back to the picture of OK.
    EXPECT_EQ(ZRMToolsDetailLayer::getButtonFileName(Button::None), localized("zrm_r_tool_btn_ok"));
}

TEST_F(ToolPopups, DetailsWithoutAToolCloseOnceAndThenLetTheirFollowUpRun) {
    // The reference keeps the popup alive after it has left the tree, so that its parent can still
    // be asked for below.
    const Ref<ZRMToolsDetailLayer> popup = open(ZRMToolsDetailLayer::create(nullptr));
    popup->setDelegate(this);
    EXPECT_EQ(panelOf(popup)->children().size(), 1u) << "only the back";
    EXPECT_EQ(popup->getToolsData(), nullptr);

    const Vec2 closeButton = popup->childByTag(Close)->worldFrame().centre();
    // Two taps come before the next step, yet one report and one click must be all that follows.
    tap(Vec2{10, 10}); // the overlay
    tap(closeButton);
    step();
    EXPECT_EQ(takeReports(), std::vector{static_cast<int>(DetailEvent::Close)});
    EXPECT_EQ(takeSounds(), Sounds{Click});

    bool followedUp = false;
    // From here on the close button must stay silent. The follow-up comes after the popup has
    // gone: the popup is out of the tree after about 0.25 seconds, and the flag is set within the
    // next 0.1, so the follow-up must not count on the popup still being shown.
    popup->hideWithAnim(scene(), act::call([&followedUp] { followedUp = true; }));
    tap(closeButton);
    step();
    EXPECT_TRUE(takeReports().empty());
    wait(0.25f);
    EXPECT_FALSE(followedUp);
    EXPECT_FALSE(popup->parent()) << "gone when its panel is up";
    wait(0.1f);
    EXPECT_TRUE(followedUp);
}

TEST_F(ToolPopups, ASecondCommentLiesOverTheFirst) {
    auto* popup = open(ZRMToolsDetailLayer::create(ZRMToolData::create(4, 1), Button::OK));
    popup->addComment("Take it along?", Color::Black);
    popup->addComment("Really?", Color{255, 0, 0});
    std::vector<Vec2> balloons;
    // Both balloons carry the tag 114, so a lookup by tag could not tell them apart; the children
    // are walked instead.
    for (const Node* part : panelOf(popup)->children())
        if (part->tag() == 114) balloons.push_back(part->position());
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0], balloons[1]);
    EXPECT_EQ(countOf("Really?"), 1u);
    EXPECT_EQ(seen("Really?")->color(), (Color{255, 0, 0}));
}

TEST_F(ToolPopups, TheSortOrdersStandInAColumnAndNeedAListenerToAnswer) {
    const std::vector<const char*> orders{"zrm_r_tool_btn_get", "zrm_r_tool_btn_parts", "zrm_r_tool_btn_str_high",
                                          "zrm_r_tool_btn_str_low", "zrm_r_tool_btn_rare"};
    auto* popup = open(ZRMToolsSortLayer::create());
    // The y axis points up, so y is a button's lower edge: each button begins 17 points below the
    // end of the one before.
    for (int i = 1; i < std::ssize(orders); ++i)
        EXPECT_NEAR(seen(orders[i])->worldFrame().top(), seen(orders[i - 1])->worldFrame().y - 17, 0.01) << orders[i];

    const Vec2 closeButton = popup->childByTag(Close)->worldFrame().centre();
    // Without a listener neither the orders nor the close button do anything, and the popup stays.
    for (const char* order : orders) tap(seen(order));
    tap(closeButton);
    wait(0.3f);
    EXPECT_TRUE(takeSounds().empty()) << "no listener, no sound";
    EXPECT_TRUE(popup->parent());

    popup->setDelegate(this);
    for (const char* order : orders) tap(seen(order));
    tap(closeButton);
    step();
    // The orders report 1 to 5 from the top down; closing, tapped last, reports 0.
    EXPECT_EQ(takeReports(), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(takeSounds().size(), 6u);
    EXPECT_TRUE(popup->parent()) << "its listener closes it";
}

TEST_F(ToolPopups, TheSaleBarCountsAndAddsUpAndIsOffWhileNothingIsPicked) {
    // Nine tools, one more than may be picked, so the 8 in the bar's counter is the limit on picks
    // and not the size of the box.
    own(std::vector<std::array<int, 3>>(9, {1, 4, 0}));
    auto* bar = show(ZRMToolsSaleInfoLayer::create());
    auto* ok = bar->child<TVLButtonView>(4);
    EXPECT_TRUE(ok->isTouchEnable()) << "until the first update";
    bar->updateInfo();
    EXPECT_FALSE(ok->isTouchEnable());
    EXPECT_EQ(ok->getSprite()->color(), Grey);
    EXPECT_EQ(bar->child<AtlasLabel>(2)->text(), "0/8");
    EXPECT_EQ(bar->child<AtlasLabel>(3)->text(), "0");

    for (int index = 0; index < 8; ++index) box().setSelect(index, true);
    bar->updateInfo();
    EXPECT_TRUE(ok->isTouchEnable());
    EXPECT_EQ(ok->getSprite()->color(), Color::White);
    EXPECT_EQ(bar->child<AtlasLabel>(2)->text(), "8/8");
    EXPECT_EQ(bar->child<AtlasLabel>(3)->text(), TVLStringUtil::moneyFormat(box().getSelectTotalKP()));
    // One digit before the first comma proves that the total compared above was long enough to be
    // grouped.
    EXPECT_EQ(TVLStringUtil::moneyFormat(box().getSelectTotalKP()).find(','), 1u);
}

TEST_F(ToolPopups, TheSaleConfirmationShowsThePicksInOrderAndReportsATappedOne) {
    own({{1, 1, 0}, {1, 2, 0}, {4, 1, 0}, {1, 3, 0}});
    // Each pick takes the next free number, so tools 4, 1 and 3 become 1, 2 and 3 and tool 2 stays
    // unpicked. The order differs from that of the ids on purpose of the check: cells sorted by id
    // would fail it.
    for (const std::int64_t id : {4, 1, 3}) owned(id)->number = box().getSelectCound() + 1;
    auto* popup = open(ZRMToolsSaleSelectDetailLayer::create());
    popup->setDelegate(this);

    std::vector<ZRMToolCellLayer*> cells;
    // The cells share one tag and are collected in the order in which the panel holds them.
    for (Node* part : panelOf(popup)->children())
        if (part->tag() == 102) cells.push_back(static_cast<ZRMToolCellLayer*>(part));
    ASSERT_EQ(cells.size(), 3u);
    const float middle = panelOf(popup)->worldFrame().centre().y;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->getTool()->number, i + 1);
        EXPECT_EQ(cells[i]->getType(), ZRMToolDispType::Selected);
        EXPECT_GT(cells[i]->worldFrame().y, middle) << "the upper row";
        if (i > 0) {
            EXPECT_GT(cells[i]->worldFrame().x, cells[i - 1]->worldFrame().x);
        }
    }
    tap(cells[1]);
    step();
    // The second cell holds the tool with id 1.
    EXPECT_EQ(takeReports(), std::vector{1});
    EXPECT_EQ(countOf("ZRMToolCellLayer"), 3u);
}

TEST_F(ToolPopups, ASmithWhoCannotBePaidIsGreyDoesNotDarkenAndCanStillBeTapped) {
    own({{1, 2, 0}});
    box().setSmithToolFirst(owned(1));
    // With 450 KP the first smith can be paid and the third cannot.
    for (const int index : {0, 2}) {
        auto* cell = show(ZRMToolsSmithCellLayer::create(smith(index), this));
        const bool dear = index == 2;
        const auto backTint = [cell] { return cell->childByTag(11)->color(); };
        EXPECT_EQ(backTint(), dear ? Grey : Color::White);
        EXPECT_EQ(cell->childByTag(15)->color(), backTint()) << "the price too";

        const Vec2 middle = cell->worldFrame().centre();
        director().touches().began(0, middle);
        // A pressed cell is grey in both cases; the dear one was grey before, so nothing changes
        // on it.
        EXPECT_EQ(backTint(), Grey);
        director().touches().ended(0, middle);
        // Lifting the finger must not turn the dear smith white, which would make him look
        // affordable.
        EXPECT_EQ(backTint(), dear ? Grey : Color::White);
        EXPECT_EQ(std::exchange(m_buttonEvents, {}),
                  (std::vector{TVLButtonViewEventTouchDown, TVLButtonViewEventTouchUpInside}));
    }
    {
        auto* cell = show(ZRMToolsSmithCellLayer::create(nullptr, this));
        // Tinting has to cope with a cell that was made without a smith.
        cell->changeColor(Grey);
        EXPECT_EQ(cell->childByTag(12)->color(), Grey) << "a cell without a smith has its icon";
    }
}

TEST_F(ToolPopups, TheSmithStartsOnlyWhenThePlayerHasTheWholePrice) {
    own({{1, 3, 0}, {1, 3, 0}});
    box().setSmithToolFirst(owned(1));
    box().setSmithToolSecond(owned(2));
    // Hanna asks 150 KP a level of the base and promises 90 % less a point a level above the first.
    for (const auto& [kp, starts] : {std::pair{450, true}, std::pair{449, false}}) {
        // The first round has exactly the price, the second is one KP short.
        ZRMStatusManager::sharedManager()->setKP(kp);
        open(ZRMToolsSmithLastDetailLayer::create(smith(1)));
        // The base is of level 3: 150 times 3 makes 450 KP, and 90 less 2 for the two levels above
        // the first makes 88 %.
        EXPECT_EQ(countOf("450"), 1u);
        EXPECT_EQ(countOf("88"), 1u);
        EXPECT_EQ(countOf("zrm_r_tool_btn_ok"), starts ? 1u : 0u) << kp;
        // The red message stands in for the OK button, so just one of the two is shown.
        EXPECT_EQ(countOf("message_do_not_have_enough_money"), starts ? 0u : 1u) << kp;
        if (!starts) {
            EXPECT_EQ(seen("message_do_not_have_enough_money")->color(), (Color{255, 0, 0}));
        }
    }
    // Without a smith nothing is created, so a caller has to expect null.
    EXPECT_EQ(ZRMToolsSmithLastDetailLayer::create(nullptr), nullptr);
}

TEST_F(ToolPopups, TheSmithsResultHammersTwiceAndCanBeCutShortButNotClosedBeforeItShows) {
    auto* popup = show(ZRMToolsSmithResultDetailLayer::create());
    popup->setDelegate(this);
    popup->showWithAnim();
    EXPECT_FALSE(popup->childByTag(Close));
    // Counted from showWithAnim, the first blow falls between 1.2 and 1.35 seconds and the second
    // between 1.75 and 1.85.
    wait(0.2f + 1.0f);
    EXPECT_TRUE(takeSounds().empty());
    wait(0.15f);
    EXPECT_EQ(takeSounds(), Sounds{Hammer});
    wait(0.4f);
    EXPECT_TRUE(takeSounds().empty());
    wait(0.1f);
    EXPECT_EQ(takeSounds(), Sounds{Hammer});
    // Called directly, the blow sounds at once, whatever the animation is doing.
    popup->playSmith();
    EXPECT_EQ(takeSounds(), Sounds{Hammer});

    // This tap on the window cuts the hammering short and brings up the result.
    tap(Vec2{160, 40});
    step();
    // No smith was asked, so there is no outcome to show: an empty balloon and the close button.
    ASSERT_TRUE(popup->childByTag(Close));
    EXPECT_FALSE(panelOf(popup)->childByTag(101));
    EXPECT_EQ(countOf("zrm_r_tool_common_balloon.png"), 1u);
    EXPECT_EQ(countOf("ZRMToolsDetailCellLayer"), 0u);

    tap(Vec2{160, 40});
    step();
    EXPECT_EQ(countOf("zrm_r_tool_common_balloon.png"), 1u) << "a later tap on the window does nothing";
    EXPECT_TRUE(takeSounds().empty());
    wait(0.3f);
    tap(popup->childByTag(Close));
    step();
    // This list was not emptied before, so the two taps on the window reported nothing; closing is
    // the one report of the whole run.
    EXPECT_EQ(takeReports(), std::vector{1});
    EXPECT_EQ(takeSounds(), Sounds{Click});
}

TEST_F(ToolPopups, ATapDuringTheSlideSkipsTheHammeringAndItsSound) {
    auto* popup = show(ZRMToolsSmithResultDetailLayer::create());
    popup->showWithAnim();
    // No time has passed since the popup was told to show, so its panel is still on the way.
    tap(Vec2{160, 40});
    step();
    EXPECT_TRUE(popup->childByTag(Close));
    // Long enough for both blows, which fall within 1.85 seconds when the animation is left alone.
    wait(2);
    EXPECT_TRUE(takeSounds().empty());
}

TEST_F(ToolPopups, TheSmithListStartsAtItsTopAndKeepsItsHintsWhenEmpty) {
    // The full list has to come first, because the purge drops the smiths that the constructor
    // loaded.
    for (const bool empty : {false, true}) {
        if (empty) ZRMSmithManager::purge();
        auto* list = show(ZRMToolsSmithListLayer::create());
        auto* scroller = list->child<TVLScrollView>(1);
        // The scroller takes the list's height less 50, but never more than 370.
        EXPECT_FLOAT_EQ(scroller->height(), std::min(list->height() - 50, 370.f));
        // The content is at least as high as its window, even with no smith in it.
        EXPECT_GE(scroller->getViewSize().height, scroller->height());
        EXPECT_TRUE(list->childByTag(2) && list->childByTag(3)) << "both hints";
        EXPECT_EQ(countOf("ZRMToolsSmithCellLayer"), empty ? 0u : 3u);
        if (!empty) {
            // The first smith sits 10 points below the scroller's upper edge, which holds only if
            // the list starts scrolled to its top.
            EXPECT_NEAR(seen("Tim")->parent()->worldFrame().top(), scroller->worldFrame().top() - 10, 0.5);
        }
    }
}

} // namespace
