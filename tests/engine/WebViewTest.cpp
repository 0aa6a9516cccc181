/*
 * Checks how HTML is reduced to a flat list of blocks, and how the web view shows, scrolls and
 * follows such a page. The view tests serve pages from a loopback server, step the engine until
 * the page is there, and then look for rows by their text, tap or drag them, or read pixels off
 * the screen. The fixture doubles as the view's listener and as a touch delegate of the scene
 * behind it, so it sees both the messages and the touches that the view lets through.
 */
#include "engine/widget/WebView.h"

#include "engine/core/Files.h"
#include "engine/widget/WebPage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/Screen.h"

using namespace engine;
using Kind = WebBlock::Kind;

namespace {

TEST(WebPageTest, KeepsWhatIsSeenInReadingOrder) {
    // The pairs fix the rules: hidden elements and blank paragraphs leave no block, runs of white
    // space shrink to one space, a line break becomes a newline, and a link or a rule splits the
    // text around it. In the last one the single byte E9 is read by the declared charset and comes
    // out as UTF-8.
    const std::pair<const char*, std::vector<WebBlock>> cases[] = {
        {"", {}},
        {"<title>x</title><style>p{}</style><script>go()</script><!-- no --><p> </p>", {}},
        {"<h1>宝樽</h1><h3>Rum &amp; <b>more</b></h3>", {{Kind::Title, "宝樽"}, {Kind::Heading, "Rum & more"}}},
        {"<p>\n one\t two <br> three<p>unclosed", {{Kind::Text, "one two\nthree"}, {Kind::Text, "unclosed"}}},
        {"see <a href='/a'>this</a><hr>", {{Kind::Text, "see"}, {Kind::Text, "this", "/a"}, {Kind::Rule}}},
        {"<ul><li><a href=b>x</a><li></ul>y", {{Kind::Text, "• x", "b"}, {Kind::Text, "y"}}},
        {"<a href=c><img src=d.png alt=e width=40></a>", {{Kind::Picture, "e", "c", "d.png", 40}}},
        {"<meta charset=iso-8859-1><p>caf\xe9", {{Kind::Text, "café"}}},
    };
    for (const auto& [html, blocks] : cases) EXPECT_EQ(parseWebPage(html), blocks) << html;
}

class WebViewTest : public EngineTest, public WebViewListener, public TouchDelegate {
protected:
    /// The view covers y = 40 to 400.
    void open(const std::string& html) {
        server.answer("/apps/", {.body = html});
        view = WebView::create(this);
        // The rectangle is in units of half a point: 80 / 2 = 40 is one edge and (80 + 720) / 2 =
        // 400 the other.
        view->setRect(0, 80, 640, 720);
        view->load(server.url("/apps/"));
        step(2);
    }

    // Searches the rows under the view's first child for a part of their debug name; the result is
    // null if no row has it.
    const Node* shown(const std::string& text) const {
        return findObject(view->children().at(0)->children(),
                          [&](const Node* row) { return row->debugName().find(text) != std::string::npos; });
    }

    // Moves in ten parts with a step after each, so the view sees a gradual motion: a distance of
    // 150 arrives as 15, 30 and so on up to 150.
    static void drag(Vec2 from, float distance) {
        director().touches().began(0, from);
        for (int part = 1; part <= 10; ++part) {
            director().touches().moved(0, from + Vec2{0, distance * part / 10});
            step();
        }
        director().touches().ended(0, from + Vec2{0, distance});
    }

    void onWebMessage(WebView* sender, const std::string& message) override {
        messages.push_back(message);
        // Destroys the view from within its own callback, which is why the overlay is expected to
        // be empty after an app link.
        sender->destroy();
    }

    // The count is at least 1 after the increment, so this returns true and claims the touch.
    bool touchBegan(Touch*) override { return ++sceneTouches; }

    LoopbackHttpServer server;
    Ref<WebView> view;
    std::vector<std::string> messages;
    int sceneTouches = 0;
};

TEST_F(WebViewTest, ShowsPicturesWithinItsRectangleAndNeverALocalFile) {
    constexpr Pixel Red{255, 0, 0, 255};
    constexpr Pixel Black{0, 0, 0, 255};
    const std::string file = writable().path() + "red.png";
    ASSERT_TRUE(Image({600, 1200}, Red).savePng(file));
    server.answer("/apps/red.png", {.body = *Files::read(file)});
    server.answer("/junk.png", {.body = "junk"});
    // A picture that is not shown leaves its alt text as a row, which tells the three apart. The
    // last address is relative and resolves to /apps/red.png.
    open("<img src='file://" + file + "' alt=local><img src=/junk.png alt=broken><img src=red.png alt=fine>");

    EXPECT_TRUE(shown("local"));
    EXPECT_TRUE(shown("broken"));
    EXPECT_FALSE(shown("fine"));
    Screen screen;
    // The probes lie two points to either side of the edges at 40 and 400, so a picture that
    // spills over the rectangle is caught.
    EXPECT_EQ(screen.at({160, 42}), Red);
    EXPECT_NE(screen.at({5, 42}), Red) << "a wide picture is fitted to the column";
    EXPECT_EQ(screen.at({160, 38}), Black);
    EXPECT_NE(screen.at({160, 398}), Black);
    EXPECT_EQ(screen.at({160, 402}), Black);
}

TEST_F(WebViewTest, TakesOnlyTheTouchesInItsRectangleWhileItIsShown) {
    open("<p>page");
    director().touches().add(this, 0, true);
    // The count rises only for taps that miss the view: inside it stays 0, below it becomes 1, and
    // once the view is hidden or destroyed the same spot counts again.
    tap({160, 200});
    EXPECT_EQ(sceneTouches, 0);
    tap({160, 20});
    EXPECT_EQ(sceneTouches, 1);
    view->setVisible(false);
    tap({160, 200});
    EXPECT_EQ(sceneTouches, 2);
    view->setVisible(true);
    view->destroy();
    tap({160, 200});
    EXPECT_EQ(sceneTouches, 3);
}

TEST_F(WebViewTest, FollowsWebLinksAndPassesAppLinksToTheListener) {
    server.answer("/next", {.body = "<a href='app:buy?id=3'>Buy</a>"});
    open("<a href='file:///etc/passwd'>Local</a><a href='javascript:go()'>Script</a><a href='../next'>Next</a>");
    // The order matters: the first two links must leave the page as it is, or the next text would
    // not be found. "Buy" exists only on the page that "Next" loads, hence two requests in all.
    for (const char* text : {"Local", "Script", "Next", "Buy"}) {
        ASSERT_TRUE(shown(text)) << text;
        tap(shown(text));
    }
    EXPECT_EQ(messages, std::vector<std::string>{"buy?id=3"});
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(director().overlay()->children().empty());
}

TEST_F(WebViewTest, ADragScrollsAndCoastsWithinThePageAndPressesNoLink) {
    std::string html = "<a href='app:top'>Top</a>";
    for (int line = 0; line < 25; ++line) html += "<p>line";
    open(html + "<p>Bottom");
    const Rect top = shown("Top")->worldFrame();

    // The page already stands at its start, so this drag has nowhere to go. It begins on the link
    // and still must not press it.
    drag(top.centre(), -100);
    EXPECT_EQ(shown("Top")->worldFrame(), top);
    EXPECT_TRUE(messages.empty());

    drag({160, 100}, 150);
    EXPECT_NEAR(shown("Top")->worldFrame().y, top.y + 150, 0.01);
    wait(3);
    // After coasting, the last row rests 14 points inside the edge at 40, so the page stops at its
    // end.
    EXPECT_NEAR(shown("Bottom")->worldFrame().y, 54, 0.01);
}

TEST_F(WebViewTest, ShowsAFailedLoadAndOffersToTryAgain) {
    open("");
    view->load(LoopbackHttpServer::deadUrl());
    step();
    EXPECT_TRUE(shown("could not be loaded"));

    view->load(server.url("/late"));
    step();
    EXPECT_TRUE(shown("404"));
    // The address answers only from here on, so the retry must ask the server again to find the
    // new page.
    server.answer("/late", {.body = "<p>At last"});
    tap(shown("Try again"));
    EXPECT_TRUE(shown("At last"));
}

TEST_F(WebViewTest, CanBeDestroyedWhileLoading) {
    open("");
    server.answer("/slow", {.fault = LoopbackHttpServer::Fault::Stall});
    view->load(server.url("/slow"));
    view->destroy();
    view->destroy();
    // Watches the view without holding it. Expiry after the reset and a step shows that the
    // stalled load does not keep the view alive.
    const std::weak_ptr<const void> lifetime = view->lifetime();
    view.reset();
    step();
    EXPECT_TRUE(lifetime.expired());
}

} // namespace
