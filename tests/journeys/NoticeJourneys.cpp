/*
 * Starts the game against a scripted server and checks how the notices shown on the way to the hub
 * behave: turning from poster to board, scrolling, jumping to an address or an island, and coping
 * with missing sizes and pictures. The fixture's constructor prepares a device and signs a player
 * up, so each test begins with a fresh one. Special server answers must be queued before
 * launchUntil, because the game fetches its notices while it starts.
 */
#include "app/ui/ListView.h"
#include "map/ZRMMapLayer.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace {

constexpr const char* Poster = "zrm_r_event_notice_070";
// Here the picture named "down" marks the way back to the previous page and the one named "up" the
// way on to the next.
constexpr const char* BackArrow = "zrm_r_common_scrolling_down";
constexpr const char* NextArrow = "zrm_r_common_scrolling_up";

class NoticeJourney : public Journey {
protected:
    NoticeJourney() {
        prepareDevice();
        signUp();
    }

    void launchUntil(const std::string& page) {
        launch();
        until(page);
        wait(0.5f);
    }

    /// The next start gets this one event, which leads nowhere, and no other notice.
    void announceOnly(const std::string& banner, const std::string& closeButton) {
        server().answerOnce("getNotice.api", R"({"status": "OK", "notice": []})");
        // The doubled braces are fmt's escapes for single ones. The names go into the JSON
        // unescaped, so a quote or backslash in them would break the answer.
        server().answerOnce(
            "getEventNotice.api",
            fmt::format(R"({{"status": "OK", "eventnotice": [{{"mainpicfname": "{}", "closebuttonfname": "{}"}}]}})",
                        banner, closeButton));
    }

    static bool seesNotices() { return hub()->childByTag(ZRMMenuScene::NoticePagerTag) != nullptr; }
};

TEST_F(NoticeJourney, TheBoardFollowsThePosterAndItsArrowsPushTheText) {
    launchUntil(Poster);
    snap("notice-event");
    EXPECT_TRUE(sees(NextArrow) && !sees(BackArrow));

    turnPage();
    snap("notice-board");
    EXPECT_TRUE(sees(BackArrow) && !sees(NextArrow));

    const ListView* text = find<ListView>();
    tap("zrm_r_main_notice_down");
    wait(2);
    snap("notice-board-scrolled");
    const float pushed = text->scrolled();
    // The text need not return exactly to its start: if it was pushed by 60, anything below 40
    // passes after the tap on "up".
    EXPECT_GT(pushed, 20);
    tap("zrm_r_main_notice_up");
    wait(2);
    EXPECT_LT(text->scrolled(), pushed - 20);

    tap("zrm_r_common_btn_close");
    until("message_loginbonus_title");
    wait(0.5f);
    EXPECT_FALSE(seesNotices() || sees(BackArrow));
}

TEST_F(NoticeJourney, ThePosterOffersItsPageAndClosingItShowsTheEventOnTheMap) {
    launchUntil(Poster);
    const ZRMEventNoticeData* notice = find<ZRMEventNoticeLayer>()->getEventNoticeData();
    const Node* island = find<ZRMMapLayer>()->getAreaIconByAreaID(notice->focusArea);
    const auto islandInSight = [&] { return Rect::at({}, windowSize()).contains(island->worldFrame().centre()); };
    // Without this the last check would prove nothing, as the island might have been in view all
    // along.
    ASSERT_FALSE(islandInSight());

    tap(Poster);
    tap(notice->confirmBtnOk);
    wait(0.5f);
    // Comparing the whole list also catches an address that is opened twice.
    EXPECT_EQ(game().activity().opener().opened(), std::vector{notice->mainPicJumpUrl});

    tap("zrm_r_common_btn_close");
    wait(2);
    EXPECT_FALSE(seesNotices());
    EXPECT_TRUE(islandInSight());
}

TEST_F(NoticeJourney, ANoticeThatGivesNoLetterSizeIsWrittenAtTheUsualOne) {
    // The first notice leaves the size out and the second gives a word where a number belongs.
    // Both must end up at 14.
    server().answerOnce("getNotice.api", R"({"status": "OK", "present": {"id": 0}, "notice": [
        {"id": 1, "title": "No size", "body": "These words come without a size."},
        {"id": 2, "title": "A word for a size", "body": "And these with a word for one.", "fontsize": "big"}]})");
    server().answerOnce("getEventNotice.api", R"({"status": "OK", "eventnotice": []})");
    launchUntil("ZRMNoticeLayer");
    snap("notice-usual-size");
    for (const char* text :
         {"No size", "These words come without a size.", "A word for a size", "And these with a word for one."}) {
        ASSERT_TRUE(sees(text)) << text;
        EXPECT_EQ(dynamic_cast<const Label&>(*lookFor(text).back().node).fontSize(), 14) << text;
    }
}

TEST_F(NoticeJourney, APosterThatLeadsNowhereTakesNoTap) {
    announceOnly("zrm_r_event_notice_070.png", "zrm_r_common_btn_close.png");
    launchUntil("zrm_r_event_notice_070.png");
    EXPECT_FALSE(sees(NextArrow) || sees(BackArrow));
    tap("zrm_r_event_notice_070.png");
    wait(0.5f);
    EXPECT_FALSE(sees("message_dialog_title_confirm"));
}

TEST_F(NoticeJourney, APosterWithMissingOrForeignPicturesCanStillBeClosed) {
    EXPECT_EQ(ZRMEventNoticeLayer::create(nullptr), nullptr);
    const std::string outside = desktop::Game::packagePath() + "/hd/zrm_r_kp.png";
    // These are an absent file, no name at all, an absolute path and a path that climbs with "..".
    // The game is launched anew for each, with fresh answers queued.
    for (const std::string& name :
         {std::string("no_such.png"), std::string(), outside, std::string("hd/../hd/zrm_r_kp.png")}) {
        SCOPED_TRACE(name);
        announceOnly(name, name);
        launchUntil("ZRMEventNoticeLayer");
        // No picture was loaded, so the panel has no extent, yet the usual close button must still
        // be there to tap.
        EXPECT_TRUE(find<ZRMEventNoticeLayer>()->childByTag(PopupFrame::PanelTag)->bounds().empty());
        tap("zrm_r_common_btn_close");
        wait(0.5f);
        EXPECT_FALSE(seesNotices());
    }
}

} // namespace
