/*
 * Follows the menu of the other screen through a visit to the credits page and back. The menu
 * returns 30 points lower, and the tests compare frames in world coordinates from before and after
 * to show that the list, its scroll range and its touch areas have moved together. The fixture
 * builds the screen with its entries active, and its helpers read frames, press points and make
 * the visit.
 */
#include "app/ui/ListView.h"
#include "data/ZRMPresentManager.h"
#include "menus/other/ZRMOtherLayer.h"
#include "scenes/ZRMMenuButton.h"
#include "tests/support/EngineTest.h"

#include <map>

namespace {

// Searches depth first, starting with the node itself, and returns the first match or null. The
// node passed in must not be null.
template <class T>
T* findIn(Node* node) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (Node* child : node->children())
        if (T* found = findIn<T>(child)) return found;
    return nullptr;
}

class OtherScreen : public EngineTest {
protected:
    OtherScreen() {
        // With a present waiting, every entry takes touches.
        ZRMPresentManager::sharedManager()->loadPresent(Json::parse(R"({"present": [{"id": 1, "kp": 10}]})"));
        screen = ZRMOtherLayer::create();
        scene()->addChild(screen);
        step();
    }

    // Looks the list up at each call, so no pointer is carried over a visit to another page.
    ListView* list() const { return findIn<ListView>(screen); }
    ZRMOtherMenuLayer* menu() const { return findIn<ZRMOtherMenuLayer>(screen); }

    // Includes entries scrolled out of the window, since it goes through the children without
    // regard to what is seen.
    std::map<int, Rect> entryFrames() const {
        std::map<int, Rect> frames;
        for (Node* entry : list()->m_pView->children()) frames[entry->tag()] = entry->worldFrame();
        return frames;
    }

    /// The tags of the entries that a finger held down there greys.
    std::vector<int> pressedAt(Vec2 point) const {
        director().touches().began(7, point);
        step();
        std::vector<int> pressed;
        for (Node* entry : list()->m_pView->children())
            if (entry->children().front()->color() == TVLButtonView::PressedTint) pressed.push_back(entry->tag());
        // The touch is cancelled, not ended, so the press does not open the entry, and the next
        // call starts without a finger down.
        director().touches().cancelled(7);
        step();
        return pressed;
    }

    void visitTheCreditsAndReturn() {
        // Sends the event that the menu would send, which spares the test from finding and tapping
        // the entry.
        static_cast<ZRMOtherMenuLayerDelegate*>(screen)->onEventOtherMenuLayer(menu(), ZRMOtherMenuLayerEvent::Credits);
        wait(1);
        // A failed ASSERT leaves just this helper; the test that called it runs on.
        ASSERT_TRUE(findIn<ZRMOtherCreditLayer>(screen));
        tap(findIn<ZRMOtherCreditLayer>(screen)->childByTag(6));
        wait(1);
        ASSERT_FALSE(findIn<ZRMOtherCreditLayer>(screen));
    }

    Ref<ZRMOtherLayer> screen;
};

TEST_F(OtherScreen, TheMenuComesBackFromAPageWholeAndThirtyPointsLower) {
    EXPECT_EQ(menu()->position(), (Vec2{0, 40}));
    const Rect firstList = list()->worldFrame();
    const std::map<int, Rect> firstEntries = entryFrames();

    visitTheCreditsAndReturn();
    EXPECT_EQ(menu()->position(), (Vec2{0, 10}));
    // The y axis points up, so lower means a smaller y.
    const auto lowered = [](Rect frame) { return Rect{frame.x, frame.y - 30, frame.width, frame.height}; };
    EXPECT_EQ(list()->worldFrame(), lowered(firstList));
    // Equal sizes come first, so that an entry lost on the way is noticed; the loop alone would
    // pass over it.
    ASSERT_EQ(entryFrames().size(), firstEntries.size());
    for (const auto& [tag, frame] : entryFrames()) EXPECT_EQ(frame, lowered(firstEntries.at(tag))) << tag;
}

TEST_F(OtherScreen, TheLoweredListStillScrollsItsEndToWhereItStoodAtTheStart) {
    const auto endFrames = [this] {
        list()->setViewOffset({}); // the end of the content at the bottom of the window
        return entryFrames();
    };
    const std::map<int, Rect> first = endFrames();
    // Back to the top before the visit, as the first reading has scrolled the list to its end.
    list()->setViewOffset(list()->topOffset());

    visitTheCreditsAndReturn();
    EXPECT_EQ(list()->scrolled(), 0) << "it shows its top";
    // The list now sits 30 points lower, yet its last entries must reach their old world
    // positions, so the scroll range has to make up for those 30 points.
    EXPECT_EQ(endFrames(), first);
}

TEST_F(OtherScreen, AfterTheReturnEachEntryTakesTheTouchesWhereItIsSeenAndNowhereElse) {
    visitTheCreditsAndReturn();
    const Rect window = list()->worldFrame();
    int seen = 0;
    for (const auto& [tag, frame] : entryFrames()) {
        // Just the part inside the window counts. It is pressed at its centre and one point inside
        // its upper and lower edges, where a touch area still 30 points off would show.
        const Rect shown = frame.intersection(window);
        if (shown.empty()) continue;
        ++seen;
        EXPECT_EQ(pressedAt(shown.centre()), std::vector{tag}) << tag;
        EXPECT_EQ(pressedAt({shown.centre().x, shown.top() - 1}), std::vector{tag}) << tag;
        EXPECT_EQ(pressedAt({shown.centre().x, shown.y + 1}), std::vector{tag}) << tag;
        // This entry is cut off by the window's lower edge, so its hidden part must not react.
        if (frame.y < window.y) {
            EXPECT_EQ(pressedAt({frame.centre().x, window.y - 2}), std::vector<int>{}) << tag;
        }
    }
    // Guards against a loop that passes because it found hardly any entries to press.
    EXPECT_GE(seen, 6);
    EXPECT_EQ(pressedAt({window.centre().x, window.top() + 2}), std::vector<int>{});
}

} // namespace
