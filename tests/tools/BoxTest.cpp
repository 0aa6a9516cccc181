#include "tests/tools/ToolFixture.h"
#include "tools/box/ZRMToolsLayer.h"

namespace {

class ToolBox : public ToolFixture {
protected:
    ToolBox() {
        ZRMStatusManager::sharedManager()->settoolmax(30);
        own({{1, 1, 1}, {1, 2, 0}, {4, 1, 0}});
    }

    static TVLButtonView* saleButton(const Node* screen) { return screen->childByTag(3)->child<TVLButtonView>(101); }
    static TVLButtonView* returnButton(const Node* screen) { return screen->child<TVLButtonView>(6); }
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
    EXPECT_FALSE(returnButton(screen)->isTouchEnable());
    wait(0.25f);
    EXPECT_TRUE(returnButton(screen)->isTouchEnable());
    EXPECT_FALSE(saleButton(screen)->isTouchEnable());
}

TEST_F(ToolBox, ASmithAnswerWithoutItsConfirmationOnlyCountsTheBoxAgain) {
    auto* screen = show(ZRMToolsLayer::create());
    EXPECT_EQ(countOf("3/30"), 1u);
    box().setSelect(0, true);
    box().setAllSelectRemove();
    screen->successOnSmith();
    step();
    EXPECT_EQ(countOf("2/30"), 1u);
    EXPECT_FALSE(seen("ZRMToolsSmithResultDetailLayer"));
}

} // namespace
