/*
 * Plays through the tool box screen with taps: opening the sale bar, coming back from a smith, and
 * going from a tool's details into the sale and smith popups. The screen's parts are reached by
 * child tags, which the static helpers walk, so a changed tag breaks the helpers before it breaks
 * a check. Each test starts with the same three owned tools.
 */
#include "tests/tools/ToolFixture.h"
#include "tools/box/ZRMToolsLayer.h"

namespace {

class ToolBox : public ToolFixture {
protected:
    ToolBox() {
        ZRMStatusManager::sharedManager()->settoolmax(30);
        // These get the ids 1 to 3: daggers in ready slot 1, daggers of level 2, and bread. With
        // the limit above, the counter reads "3/30".
        own({{1, 1, 1}, {1, 2, 0}, {4, 1, 0}});
    }

    static TVLButtonView* saleButton(const Node* screen) { return screen->childByTag(3)->child<TVLButtonView>(101); }
    static TVLButtonView* returnButton(const Node* screen) { return screen->child<TVLButtonView>(6); }
    // Looks through the cells that the recycling list holds at the moment, so the result is null
    // for a tool without a cell.
    static ZRMToolCellLayer* cellOf(const Node* screen, std::int64_t id) {
        const auto* grid = screen->childByTag(2)->childByTag(1)->child<RecyclingList<ZRMToolCellLayer>>(1);
        for (ZRMToolCellLayer* cell : grid->cells())
            if (cell->getTool()->id == id) return cell;
        return nullptr;
    }
    /// The part of a popup's panel.
    static Node* partOf(const Node* screen, int popup, int tag) {
        return screen->childByTag(popup)->childByTag(3)->childByTag(tag);
    }
    // The wait gives a popup time to slide in or out before the next tap.
    static void press(const Node* node) {
        tap(node);
        wait(0.4f);
    }
};

TEST_F(ToolBox, TheSaleButtonIsSilentAndTheWayBackOpensWhenTheBarHasArrived) {
    auto* screen = show(ZRMToolsLayer::create());
    screen->setButtonReturnEnable(true); // there is none yet
    screen->setButtonSaleEnable(false);
    tap(saleButton(screen));
    step();
    EXPECT_FALSE(seen("ZRMToolsSaleInfoLayer"));

    screen->setButtonSaleEnable(true);
    tap(saleButton(screen));
    step();
    ASSERT_TRUE(seen("ZRMToolsSaleInfoLayer"));
    EXPECT_TRUE(takeSounds().empty());
    ASSERT_TRUE(returnButton(screen));
    // The way back exists at once but stays off while the bar is moving.
    EXPECT_FALSE(returnButton(screen)->isTouchEnable());
    wait(0.25f);
    EXPECT_TRUE(returnButton(screen)->isTouchEnable());
    EXPECT_FALSE(saleButton(screen)->isTouchEnable());
}

TEST_F(ToolBox, ASmithAnswerWithoutItsConfirmationOnlyCountsTheBoxAgain) {
    auto* screen = show(ZRMToolsLayer::create());
    EXPECT_EQ(countOf("3/30"), 1u);
    // The box shrinks from 3 to 2 without the screen being told; the answer from the smith has to
    // bring the counter up to date.
    box().setSelect(0, true);
    box().setAllSelectRemove();
    screen->successOnSmith();
    step();
    EXPECT_EQ(countOf("2/30"), 1u);
    EXPECT_FALSE(seen("ZRMToolsSmithResultDetailLayer"));
}

TEST_F(ToolBox, ATappedIconInTheSaleOrSmithPopupsShowsThatToolsBareDetails) {
    // SecondButton follows on as 113.
    enum { SalePopup = 8, SmithSelection = 10, Detail = 13, FirstButton = 112, SecondButton, Row = 102 };
    auto* screen = show(ZRMToolsLayer::create());

    press(cellOf(screen, 3)); // bread, which cannot be strengthened
    ASSERT_TRUE(screen->childByTag(Detail));
    // Bread has the sale button alone, so that takes the first place; for the daggers below, the
    // first button leads to the smith.
    EXPECT_FALSE(partOf(screen, Detail, SecondButton));
    press(partOf(screen, Detail, FirstButton));
    ASSERT_TRUE(screen->childByTag(SalePopup));
    EXPECT_FALSE(screen->childByTag(Detail));
    press(partOf(screen, SalePopup, Row)->childByTag(4));
    ASSERT_TRUE(screen->childByTag(Detail));
    EXPECT_FALSE(partOf(screen, Detail, FirstButton)) << "no buttons";
    // Directly under a popup tag 4 is the close button; under a row, as above, it is the icon.
    press(screen->childByTag(Detail)->childByTag(4));
    press(screen->childByTag(SalePopup)->childByTag(4));
    EXPECT_FALSE(screen->childByTag(SalePopup));

    press(cellOf(screen, 2)); // daggers of level 2 of 4
    press(partOf(screen, Detail, FirstButton));
    ASSERT_TRUE(screen->childByTag(SmithSelection));
    // Choosing to strengthen has already made this tool the base.
    EXPECT_EQ(box().getSmithToolFirst(), owned(2));
    press(partOf(screen, SmithSelection, Row)->childByTag(4));
    ASSERT_TRUE(screen->childByTag(Detail));
    EXPECT_EQ(static_cast<ZRMToolsDetailLayer*>(screen->childByTag(Detail))->getToolsData(), owned(2));
    EXPECT_FALSE(partOf(screen, Detail, FirstButton));
}

} // namespace
