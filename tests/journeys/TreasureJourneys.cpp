/*
 * Walks through the treasure collection on screen: category list, category pages and the detail of
 * one treasure. SetUp gives the server a fixed set of treasures and adds one more to the game's
 * own collection, and each test starts from that state. Pages are reached either by tapping a name
 * in the list or by asking the menu for a category, and checks go by what lies inside the window.
 * Names are read from the collection itself rather than written into the tests.
 */
#include "data/ZRMTreasureManager.h"
#include "engine/animation/AnimationNode.h"
#include "menus/treasure/ZRMTreasureDetailLayer.h"
#include "menus/treasure/ZRMTreasureLayer.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/Journey.h"

namespace {

constexpr const char* NewBadge = "zrm_r_treasure_list_new.png";
constexpr const char* Previous = "zrm_r_treasure_category_prev.png";
constexpr const char* Next = "zrm_r_treasure_category_next.png";
constexpr const char* Close = "zrm_r_common_btn_close.png";
constexpr const char* Detail = "ZRMTreasureDetailLayer";
constexpr int Coin = 12;
constexpr int MissingKey = 25;
constexpr int AnimatedRarity = 31;
constexpr int JustWon = 33;

/// The first category is complete, the next two are begun, and the fourth is the last whose name is known.
class TreasureJourney : public Journey {
protected:
    void SetUp() override {
        startAtHub([this] {
            server().clearStage(3);
            for (const int id : {Coin, Coin, Coin, 13, 14, 15, 16, 17, 22, 24, 32, 35}) server().grantTreasure(id);
        });
        // Added to the game's collection once the hub is up, not granted by the server. The badge
        // test relies on this: it expects exactly one treasure to be marked new.
        collection()->addTreasure(JustWon);
    }

    static ZRMTreasureManager* collection() { return ZRMTreasureManager::sharedManager(); }
    // Takes a position counted from zero, not a category id: the category with id 1 is at position
    // 0.
    static std::string nameAt(int position) { return collection()->getCategoryDataWithIndex(position)->name; }

    void openCategory(int position) {
        tap(nameAt(position));
        untilGone("ZRMTreasureListLayer");
        wait(0.1f);
    }

    void returnToList() {
        tap("zrm_r_common_btn_return");
        untilGone("ZRMTreasureCategoryListLayer");
        wait(0.1f);
    }

    // Goes straight to a category's page, without the list. The request is used up on the way:
    // afterwards the menu type is the plain treasure tab and the stored id is back to 0.
    void hostCategory(int categoryId) {
        ZRMMenuManager::sharedManager()->setTreasureCategoryId(categoryId);
        hub()->onMenuButton(hub()->tabBar(), ZRMMenuTypeTreasureCategory);
        untilHub();
    }

    void turnPage(const char* arrow) {
        tap(arrow);
        wait(1.5f);
    }

    /// The treasure's cell, if its page is the one in the window.
    static TVLView* cellOf(int treasureId) {
        // Several pages can exist at once, with neighbours outside the window, so finding an icon
        // is not enough: its centre must lie inside the hub's frame. Null therefore also means
        // that the page is not the current one.
        for (const auto* page : findAll<ZRMTreasureCategoryLayer>()) {
            TVLView* cell = page->getIcon(treasureId);
            if (cell && hub()->worldFrame().contains(cell->worldFrame().centre())) return cell;
        }
        return nullptr;
    }

    void tapTreasure(int id) {
        // A failed ASSERT leaves only this helper, so the calling test goes on after it with the
        // failure recorded.
        ASSERT_TRUE(cellOf(id)) << id;
        tap(cellOf(id));
        wait(0.4f);
    }

    // Collects the node's own section first, then those of its children, depth first. Nodes that
    // are no animation add nothing themselves but are still searched.
    static std::vector<std::string> sectionsPlaying(const Node* node) {
        std::vector<std::string> sections;
        if (const auto* animation = dynamic_cast<const AnimationNode*>(node)) sections.push_back(animation->section());
        for (const Node* child : node->children()) std::ranges::copy(sectionsPlaying(child), back_inserter(sections));
        return sections;
    }
};

TEST_F(TreasureJourney, TheCollectionIsBrowsedAsListPagesAndDetail) {
    openTab(ZRMMenuTypeTreasure);
    snap("treasure-list");
    EXPECT_TRUE(sees(outOf(14, collection()->getTreasureCount())));
    EXPECT_EQ(lookFor("zrm_r_treasure_list_complete.png").size(), 1u);
    EXPECT_TRUE(sees(nameAt(3)));
    EXPECT_FALSE(sees(nameAt(4)));
    EXPECT_TRUE(sees("？？？"));

    openCategory(0);
    snap("treasure-page");
    EXPECT_FALSE(sees(Previous));
    EXPECT_TRUE(sees("×3"));
    tapTreasure(Coin);
    EXPECT_TRUE(sees(collection()->getTreasureData(Coin)->description));
    snap("treasure-detail");
    // A tap at the left edge, beside the detail, must not close it; the close button does.
    tap(Vec2{5, hub()->height() / 2});
    wait(0.5f);
    EXPECT_TRUE(sees(Detail));
    tap(Close);
    untilGone(Detail);

    const float y = hub()->height() / 3;
    // Dragging from x 280 to x 60 turns to the next page, just as the arrow would.
    drag({280, y}, {60, y});
    wait(1.5f);
    EXPECT_TRUE(sees(nameAt(1)));
    // This treasure is not owned: its cell is there to be tapped, but no detail opens.
    tapTreasure(MissingKey);
    EXPECT_FALSE(sees(Detail));
    turnPage(Previous);
    EXPECT_TRUE(cellOf(Coin));
    EXPECT_EQ(server().calls().size(), 0u);
}

TEST_F(TreasureJourney, ANewBadgeGoesWhenItsTreasureWasLookedAtAndIsDrawnAgain) {
    openTab(ZRMMenuTypeTreasure);
    EXPECT_EQ(lookFor(NewBadge).size(), 1u);
    openCategory(2);
    snap("treasure-page-new");
    tapTreasure(JustWon);
    tap(Close);
    untilGone(Detail);
    // The page keeps the badge it was drawn with; the list has lost it once the player returns.
    EXPECT_TRUE(sees(NewBadge));
    returnToList();
    EXPECT_FALSE(sees(NewBadge));
}

TEST_F(TreasureJourney, AnAnimatedTreasureOpensOnceThenLoopsAndATapReplaysIt) {
    using Sections = std::vector<std::string>;
    hostCategory(3);
    EXPECT_EQ(ZRMMenuManager::sharedManager()->getNowMenuType(), ZRMMenuTypeTreasure);
    EXPECT_EQ(ZRMMenuManager::sharedManager()->getTreasureCategoryId(), 0);
    wait(4);
    EXPECT_EQ(sectionsPlaying(cellOf(AnimatedRarity)), Sections{"loop"});

    tapTreasure(AnimatedRarity);
    wait(4);
    snap("treasure-detail-rare");
    // The detail plays two animations, and both must have left the opening section for the loop.
    EXPECT_EQ(sectionsPlaying(find<ZRMTreasureDetailLayer>()), Sections(2, "loop"));
    tap(hub()->size().centre() + Vec2{0, 64});
    // A short step instead of a wait, so that the replayed opening is caught before it gives way
    // to the loop.
    step(2);
    EXPECT_EQ(sectionsPlaying(find<ZRMTreasureDetailLayer>()), Sections(2, "first"));
}

TEST_F(TreasureJourney, EveryPageCarriesItsOwnCategoryUpToTheLast) {
    hostCategory(1);
    for (int position = 1; position < collection()->getCategoryCount(); ++position) {
        turnPage(Next);
        EXPECT_TRUE(cellOf(collection()->getCategoryDataWithIndex(position)->rareTreasureId)) << position;
    }
    EXPECT_FALSE(sees(Next));
}

TEST_F(TreasureJourney, TheListComesBackWhereItWasLeftButANewScreenStartsAtTheTop) {
    hostCategory(4711); // no such category: the list stays
    // Looks the row up afresh on each call, because the list may have been rebuilt in between. It
    // throws if the name is not on display.
    const auto placeOfRow = [] { return lookFor(nameAt(3)).at(0).node->worldFrame().y; };
    const float atTop = placeOfRow();
    drag({160, 150}, {160, 250});
    wait(1);
    const float scrolled = placeOfRow();
    EXPECT_GT(scrolled, atTop + 50);

    openCategory(3);
    returnToList();
    EXPECT_NEAR(placeOfRow(), scrolled, 3); // a tap nudges a list by a hair

    openTab(ZRMMenuTypeMap);
    openTab(ZRMMenuTypeTreasure);
    EXPECT_NEAR(placeOfRow(), atTop, 1);
}

} // namespace
