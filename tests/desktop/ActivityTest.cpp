/*
 * Drives the desktop activity through the same bridge calls the game makes, and checks what comes
 * back. A recorder takes the role of the game and turns the callbacks it gets into short strings,
 * so that a test compares lists of them. Most answers are not given inside the call that causes
 * them: they come while frames are played, where the activity is updated first and the director
 * stepped after it. The activity can be built anew within a test over the same folder, which plays
 * a restart of the program with its files kept.
 */
#include "desktop/activity/Activity.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "tavlo/BGMEngine.h"
#include "tavlo/TVLAdBoard.h"
#include "tavlo/TVLAndroid.h"
#include "tavlo/TVLDialog.h"
#include "tavlo/TVLInAppPurchase.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLMail.h"
#include "tavlo/TVLPlatformUtil.h"
#include "tavlo/TVLPushNotification.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <thread>

namespace {

using namespace engine;
using namespace Tavlo;
using Texts = std::vector<std::string>;

/// The game's side of the bridge: it writes down all that it hears.
struct Game : TVLDialogDelegate,
              TVLAndroidDelegate,
              TVLInAppPurchaseManagerDelegate,
              TVLAdBoardDelegate,
              TVLPlatformUtilCameraRollDelegate,
              TouchDelegate {
    // The text puts the index before the count, the reverse of the parameters: the second of two
    // buttons under tag 9999 is written "dialog 9999 1/2".
    void onDialogButton(int tag, int count, int index) override {
        heard.push_back(fmt::format("dialog {} {}/{}", tag, index, count));
    }
    void onAndroidHardBack() override { heard.push_back("back"); }
    void onAndroidHardMenu() override {}
    void didEndAlert(const std::string& message) override { heard.push_back(message); }
    void didEndFailedGPlay(int code) override { heard.push_back(fmt::format("failed {}", code)); }
    // The receipt is checked as a server would check it. Data that its signature does not fit is
    // written down as "forgery" and leaves no order id, so `orderIds` holds ids of valid receipts
    // alone.
    void didEndPurchaseGPlay(const std::string& data, const std::string& signature) override {
        const auto order = server::SandboxReceipt{data, signature}.check();
        heard.push_back(order ? "bought " + order->productId : "forgery");
        if (order) orderIds.push_back(order->orderId);
    }
    void onAdBoardMade() override { heard.push_back("banner"); }
    void onCameraRollSaved() override { heard.push_back("saved"); }
    // Claiming the touch here is what brings its end to `touchEnded`. A "touch" in the list
    // therefore means that nothing above the game kept the finger from it.
    bool touchBegan(Touch*) override { return true; }
    void touchEnded(Touch*) override { heard.push_back("touch"); }

    Texts heard;
    Texts orderIds;
};

/// The topmost visible node that shows the text.
const Node* find(const Node* node, const std::string& text) {
    if (!node->isVisible()) return nullptr;
    // The search goes on after a hit: a match among the children replaces the node itself, and a
    // later child replaces an earlier one. With two dialogs that both have an "OK", the one added
    // last is found. A hidden node hides its whole branch from the search.
    const Node* found = node->debugName() == text ? node : nullptr;
    for (const Node* child : node->children())
        if (const Node* above = find(child, text)) found = above;
    return found;
}

class ActivityTest : public EngineTest {
protected:
    // No purchase observer is set here. Orders can be waiting for one, so the tests that buy
    // register the game themselves, at the moment that matters to them.
    ActivityTest() {
        start();
        TVLDialog::sharedDialog()->setDelegate(&game);
        TVLAndroid::sharedAndroid()->setDelegate(&game);
        director().touches().add(&game, 0, true);
    }
    // The dispatcher and the store's observer were given a pointer to `game`, which dies with the
    // fixture, so both have to let go of it first.
    ~ActivityTest() override {
        director().touches().remove(&game);
        TVLInAppPurchase::addTransactionObserver(nullptr);
    }

    // Called again within a test, this is a restart: the old activity is destroyed before the next
    // one is built, and the new one finds the files that the old one left in the writable folder.
    void start(bool launchesPrograms = false) {
        activity.reset();
        activity.emplace(desktop::ActivityOptions{"en", writable().path(), launchesPrograms});
    }

    /// What the game hears within the next half second.
    Texts heard() {
        for (int frame = 0; frame < 30; ++frame) {
            activity->update();
            step();
        }
        // The list is emptied as it is handed out, so each expectation covers only what came since
        // the last call. Some tests call this just to play frames or to drop answers they do not
        // compare.
        return std::exchange(game.heard, {});
    }

    const Node* shown(const std::string& text) { return find(director().overlay(), text); }

    void press(const std::string& text) {
        const Node* label = shown(text);
        // A failed ASSERT leaves only this helper. The test itself goes on, without the tap.
        ASSERT_TRUE(label) << text;
        tap(label);
    }

    /// Makes the request on a desktop whose opener of addresses runs the script, or that has none.
    void withOpener(const char* script, const std::function<void()>& request) {
        // Each call gets a folder of its own, "opener 1/", then "opener 2/", so a call without a
        // script cannot find the program of an earlier one.
        const std::string folder = fmt::format("opener {}/", ++openers);
        std::filesystem::create_directories(writable().path() + folder);
        if (script) {
            const std::string opener =
                writable().write(folder + "xdg-open", std::string("#!/bin/sh\n") + script + "\n");
            // A file is not executable just for being written; without this the search through
            // PATH would pass it over.
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        const std::string path = std::getenv("PATH");
        // PATH holds this one folder and nothing else, so the machine's own opener is out of
        // reach. The old value returns right after the request, which means that the request must
        // get as far as starting the opener before it returns.
        setenv("PATH", (writable().path() + folder).c_str(), 1);
        start(true);
        request();
        setenv("PATH", path.c_str(), 1);
    }

    /// Plays frames until the condition holds, for a second at most: the opener runs beside the game.
    bool waitFor(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 100 && !condition(); ++frame) {
            activity->update();
            step();
            // Stepped frames take hardly any real time, while the opener is a process that needs
            // some. A condition that is expected to stay false costs the whole second.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, so that what the last frame brought still counts.
        return condition();
    }

    void buy(const std::string& product) {
        TVLInAppPurchase::buyItem(product, true, false);
        press("Buy");
    }

    Game game;
    std::optional<desktop::Activity> activity;
    TVLDialog* dialog = TVLDialog::sharedDialog();
    int openers = 0;
};

TEST_F(ActivityTest, ADialogTakesEveryTouchAndAnswersLaterWithItsButton) {
    // This finger goes down on the game before the dialog is there and is lifted after. The game
    // must not hear the end of that touch, nor the tap beside the buttons that follows.
    director().touches().began(1, {5, 5});
    dialog->show2Button(9999, "Quit", "Really?", "CANCEL", "OK", true);
    director().touches().ended(1, {5, 5});
    tap({5, 5});
    EXPECT_EQ(heard(), Texts{});

    press("OK");
    // Reads the list itself instead of calling `heard()`, which would update the activity: the
    // press alone must not have delivered the answer yet.
    EXPECT_EQ(game.heard, Texts{});
    EXPECT_EQ(heard(), Texts{"dialog 9999 1/2"});

    tap({5, 5});
    EXPECT_EQ(heard(), Texts{"touch"});
    EXPECT_TRUE(director().overlay()->children().empty());
}

TEST_F(ActivityTest, AFingerThatSlidesFromOneButtonToTheOtherChoosesNothing) {
    dialog->show2Button(1, "Quit", "Really?", "CANCEL", "OK", true);
    // The finger goes down on one button and up on the other. Neither may count as pressed, so the
    // dialog stays unanswered.
    director().touches().began(0, shown("CANCEL")->worldFrame().centre());
    director().touches().ended(0, shown("OK")->worldFrame().centre());
    EXPECT_EQ(heard(), Texts{});
}

TEST_F(ActivityTest, TheBackKeyRefusesACancelableDialogAndLeavesAnyOtherOpen) {
    // The last argument says whether the back key may refuse the dialog. Here it may not, and the
    // key is swallowed: the game does not even hear "back".
    dialog->show1Button(1, "Notice", "Read this", "OK", false);
    activity->pressBack();
    EXPECT_EQ(heard(), Texts{});

    // Opened on top of the first dialog, so the key goes to this one. Refusing counts as button 0
    // and leaves the address unopened.
    dialog->show2ButtonWithURL(2, "Link", "Open it?", "No", "Yes", "https://example.com/", true);
    activity->pressBack();
    EXPECT_EQ(heard(), Texts{"dialog 2 0/2"});
    EXPECT_EQ(activity->opener().opened(), Texts{});

    press("OK");
    activity->pressBack();
    // "back" comes first because the key is passed on at once, while the button's answer waits for
    // a frame. That answer belongs to the first dialog, yet it is expected with the tag and count
    // of the one shown last.
    EXPECT_EQ(heard(), (Texts{"back", "dialog 2 0/2"}));
}

TEST_F(ActivityTest, OnlyTheAcceptingButtonOpensADialogsAddress) {
    dialog->show2ButtonWithURL(1, "", "", "No", "Yes", "https://example.com/refused", true);
    press("No");
    dialog->show1ButtonWithURL(2, "", "", "Go", "https://example.com/dismissed", true);
    activity->pressBack();
    dialog->show2ButtonWithURL(3, "", "", "No", "Yes", "https://example.com/two", true);
    press("Yes");
    // Drops the answers of the first three dialogs, so that the list below holds the last one's
    // alone. The opener's record is not touched by this and still spans the whole test.
    heard();
    dialog->show1ButtonWithURL(7, "", "", "Go", "https://example.com/one", true);
    press("Go");

    EXPECT_EQ(heard(), Texts{"dialog 7 0/1"});
    EXPECT_EQ(activity->opener().opened(), (Texts{"https://example.com/two", "https://example.com/one"}));
}

TEST_F(ActivityTest, AVeryLongMessageLeavesTitleAndButtonInTheWindow) {
    // One word of 5000 letters offers no space to break a line at, the hardest case for the
    // layout. The frames played next give the dialog time to be laid out; y grows upwards, so the
    // button is checked against 0 and the title against the window's height.
    dialog->show1Button(1, "Title", std::string(5000, 'w'), "OK", true);
    heard();
    EXPECT_GE(shown("OK")->worldFrame().y, 0);
    EXPECT_LE(shown("Title")->worldFrame().top(), director().winSize().height);
}

TEST_F(ActivityTest, OnlyWebAndMailAddressesAreOpened) {
    // Only the last two pass. The scheme is compared without regard to case, and the address is
    // recorded as it was given; a leading space or a line break inside is enough for a refusal.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "", " http://a",
                            "http://a\nb", "HTTP://a", "https://b"})
        TVLPlatformUtil::openUrl(url);
    // Subject and body are percent-encoded byte by byte: 樽 is three bytes in UTF-8 and becomes
    // %E6%A8%BD. The line break turns into %0D%0A, and since "?" and "=" are encoded too, "?bcc=x"
    // remains text of the body and adds no field to the mail.
    TVLMail::startMail("help@example.com", "", "樽 & co", "a\nb?bcc=x");

    EXPECT_EQ(activity->opener().opened(),
              (Texts{"HTTP://a", "https://b",
                     "mailto:help@example.com?subject=%E6%A8%BD%20%26%20co&body=a%0D%0Ab%3Fbcc%3Dx"}));
}

TEST_F(ActivityTest, TheOpenerGetsTheAddressAsOneWordThatNoShellHasRead) {
    const std::string log = writable().path() + "log";
    // The script logs how many arguments it got and the first of them. A leading "1" proves that
    // the address arrived whole despite its space, and the unchanged "$(id)" and ";" that no shell
    // took them as commands.
    const std::string opener = writable().write("bin/xdg-open", "#!/bin/sh\necho \"$# $1\" >> '" + log + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (writable().path() + "bin").c_str(), 1);
    // The activity running now was told not to launch programs, so this address must never reach
    // the log, although an opener could be found.
    TVLPlatformUtil::openUrl("https://example.com/only-recorded");
    start(true);
    TVLPlatformUtil::openUrl("https://example.com/?a=$(id) b;c");
    setenv("PATH", path.c_str(), 1);

    // The opener runs beside the test, so its line is awaited for about ten seconds at most.
    for (int tries = 0; tries < 1000 && Files::read(log).value_or("").empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::read(log), "1 https://example.com/?a=$(id) b;c\n");
}

/// The programs that a desktop may have for opening an address.
const struct {
    const char* name;
    const char* script; ///< nullptr for no opener at all
    // Whether the player must get a notice: true both when nothing can be started and when the
    // program ends with an error.
    bool fails;
} Openers[]{{"no opener", nullptr, true}, {"no program for it", "exit 3", true}, {"a program for it", "exit 0", false}};

TEST_F(ActivityTest, AMailThatNoProgramTakesIsAnsweredWithTheAddressToWriteTo) {
    for (const auto& opener : Openers) {
        withOpener(opener.script, [] { TVLMail::startMail("help@example.com", "", "Hello", ""); });
        const auto notice = [this] {
            return shown("Contact Us") &&
                   shown("No mail program could be started.\nPlease write to us at this address:\n\nhelp@example.com");
        };
        // With a working opener the wait must run out without the notice appearing, so false is
        // the right result there.
        EXPECT_EQ(waitFor(notice), opener.fails) << opener.name;
        if (!opener.fails) continue;
        press("OK");
        EXPECT_EQ(heard(), Texts{}) << opener.name; // the game asked for no answer
        EXPECT_FALSE(activity->isShowingDialog()) << opener.name;
    }
}

TEST_F(ActivityTest, AnAddressThatNoBrowserTakesIsShownToOpenByHand) {
    const struct {
        const char* name;
        std::function<void(const std::string& url)> open;
        Texts answers; ///< what the game hears besides
    } roads[]{{"the game's request", [](const std::string& url) { TVLPlatformUtil::openUrl(url); }, {}},
              {"a dialog's address",
               [this](const std::string& url) {
                   dialog->show2ButtonWithURL(5, "Link", "Open it?", "No", "Yes", url, true);
                   press("Yes");
                   // It has to happen inside the request, because `withOpener` puts PATH back as
                   // soon as the request returns.
                   activity->update(); // the dialog's choice is carried out here
               },
               {"dialog 5 1/2"}}};
    const std::string url = "https://example.com/events/2024/summer-treasure-hunt/poster.html?from=map&lang=en";
    for (const auto& road : roads) {
        for (const auto& opener : Openers) {
            withOpener(opener.script, [&] { road.open(url); });
            const auto notice = [&] {
                // `find` compares whole texts, so a notice with a shortened address would not be
                // found.
                return shown("Web Page") &&
                       shown("No web browser could be started.\nPlease open this address:\n\n" + url);
            };
            EXPECT_EQ(waitFor(notice), opener.fails) << road.name << ", " << opener.name;
            if (opener.fails) press("OK");
            EXPECT_EQ(heard(), road.answers) << road.name << ", " << opener.name;
            EXPECT_FALSE(activity->isShowingDialog()) << road.name << ", " << opener.name;
        }

        // With no opener at all, any attempt to open would end in a notice. None may appear: a
        // refused address is dropped before it is tried or recorded.
        withOpener(nullptr, [&] { road.open("javascript:alert(1)"); });
        EXPECT_FALSE(waitFor([this] { return activity->isShowingDialog(); })) << road.name << ", a refused address";
        EXPECT_EQ(activity->opener().opened(), Texts{}) << road.name << ", a refused address";
        // The dialog's road has left an answer in the list, which must not run over into the next
        // road.
        heard();
    }
}

TEST_F(ActivityTest, ANotificationIsShownOnceWhenDueUnlessReplacedOrCancelled) {
    Clock::set(1000);
    // The second number is the delay in seconds, the third the id. "stamina" has the same id as
    // "replaced" and takes its place, due at 1000 + 60 = 1060. Cancelling id 2, which was never
    // used, must do no harm.
    TVLPushNotification::show("replaced", 10, 0);
    TVLPushNotification::show("stamina", 60, 0);
    TVLPushNotification::show("cancelled", 10, 1);
    TVLPushNotification::cancel(1);
    TVLPushNotification::cancel(2);

    Clock::set(1059);
    activity->update();
    EXPECT_EQ(activity->notifier().shown(), Texts{});
    Clock::set(1060);
    // Plays thirty updates after the due time, yet the message may be listed only once.
    heard();
    EXPECT_EQ(activity->notifier().shown(), Texts{"stamina"});
    Clock::set(std::nullopt);
}

TEST_F(ActivityTest, APackCanBeBoughtAgainAndEachPurchaseIsAnsweredOnce) {
    TVLInAppPurchase::addTransactionObserver(&game);
    EXPECT_FALSE(TVLInAppPurchase::getIsPurchase("pouch"));
    for (int purchase = 0; purchase < 2; ++purchase) {
        buy("pouch");
        EXPECT_EQ(heard(), Texts{"bought pouch"});
    }
    EXPECT_TRUE(TVLInAppPurchase::getIsPurchase("pouch"));

    // With these flags nothing is asked and no new order is made: the latest one is delivered
    // again, within the call itself. The ids are then A, B, B, hence three entries of which the
    // last two agree.
    TVLInAppPurchase::buyItem("pouch", false, true);
    EXPECT_FALSE(activity->isShowingDialog());
    ASSERT_EQ(game.orderIds.size(), 3u);
    EXPECT_NE(game.orderIds[0], game.orderIds[1]);
    EXPECT_EQ(game.orderIds[1], game.orderIds[2]);
}

TEST_F(ActivityTest, APurchaseThatDoesNotHappenIsReportedAndLeavesNoOrder) {
    TVLInAppPurchase::addTransactionObserver(&game);
    TVLInAppPurchase::buyItem("pouch", true, false);
    press("Not now");
    EXPECT_EQ(heard(), Texts{"failed -1005"});

    TVLInAppPurchase::buyItem("pouch", true, false);
    activity->pressBack();
    EXPECT_EQ(heard(), Texts{"failed -1005"});

    // The failure is meant for one order only; the next purchase below fails for a reason of its
    // own, with another code.
    activity->store().failNextOrder(6);
    buy("pouch");
    EXPECT_EQ(heard(), Texts{"failed 6"});

    // A folder under the ledger's name keeps the file from being written. An order that cannot be
    // stored must be reported as failed, not as bought.
    std::filesystem::create_directory(writable().path() + "sandbox_store.json");
    buy("pouch");
    EXPECT_EQ(heard(), Texts{"failed -1001"});

    // A closed store shows no dialog. The game gets a localized message through `didEndAlert`
    // instead of a code.
    activity->store().setOpen(false);
    TVLInAppPurchase::buyItem("pouch", true, false);
    EXPECT_FALSE(activity->isShowingDialog());
    EXPECT_EQ(heard(), Texts{TVLLocalizedString::getStringForKey("message_purchase_unavailable")});
    EXPECT_FALSE(TVLInAppPurchase::getIsPurchase("pouch"));
}

TEST_F(ActivityTest, AnOrderThatTheGameDidNotLiveToHearOfWaitsForTheNextObserver) {
    TVLInAppPurchase::addTransactionObserver(&game);
    // The purchase goes through but its answer is kept back, as if the program had died in
    // between.
    activity->store().holdAnswers(true);
    buy("chest");
    EXPECT_EQ(heard(), Texts{});

    // After the restart the order is still on file, but no observer is registered with the new
    // activity, so nothing is heard until one is added. The second restart shows that a delivered
    // order is not delivered again.
    start();
    EXPECT_EQ(heard(), Texts{});
    TVLInAppPurchase::addTransactionObserver(&game);
    EXPECT_EQ(heard(), Texts{"bought chest"});

    start();
    TVLInAppPurchase::addTransactionObserver(&game);
    EXPECT_EQ(heard(), Texts{});
}

TEST_F(ActivityTest, ADamagedLedgerIsKeptAsideAndTheStoreGoesOn) {
    // The first text breaks off in the middle of the JSON. The second is well-formed, but holds a
    // number where an order should be and a record whose signature does not fit. Both must be set
    // aside word for word, and the second round replaces the copy of the first.
    for (const char* damage : {"[{\"data\":", "[7, {\"data\": \"{}\", \"signature\": \"00\"}]"}) {
        const std::string ledger = writable().write("sandbox_store.json", damage);
        start();
        TVLInAppPurchase::addTransactionObserver(&game);
        buy("pouch");
        EXPECT_EQ(heard(), Texts{"bought pouch"});
        EXPECT_EQ(Files::read(ledger + ".damaged"), damage);
    }
}

TEST(SandboxReceipt, AnEditedReceiptIsRefused) {
    const server::SandboxReceipt genuine = server::SandboxReceipt::issue("knife.1").value();
    ASSERT_TRUE(genuine.check());

    server::SandboxReceipt larger = genuine;
    // The new name is as long as the old one, seven characters, so the data stays well-formed and
    // only the signature can give the change away.
    larger.data.replace(larger.data.find("knife.1"), 7, "knife.6");
    EXPECT_FALSE(larger.check());
    EXPECT_FALSE((server::SandboxReceipt{genuine.data, ""}.check()));
}

TEST_F(ActivityTest, PicturesAreSavedAsPngOneAtATime) {
    // Two RGBA pixels, opaque red and half-transparent blue. The same eight bytes serve as a
    // picture one wide and two high, or the other way round.
    unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    TVLPlatformUtil::saveToCameraRoll(pixels, 1, 2, &game, false);
    // Asked for while the first picture is still being saved, so it is dropped without an answer.
    // Its different shape would show in the comparison below if it were written after all.
    TVLPlatformUtil::saveToCameraRoll(pixels, 2, 1, &game, false);
    EXPECT_EQ(heard(), Texts{"saved"});
    // Without a delegate the picture is saved all the same, which makes two files in the end.
    TVLPlatformUtil::saveToCameraRoll(pixels, 1, 2, nullptr, false);
    EXPECT_EQ(heard(), Texts{});

    Image expected({1, 2}, {255, 0, 0, 255});
    expected.at(0, 1) = {0, 0, 255, 128};
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(writable().path() + "pictures")) {
        EXPECT_EQ(Image::load(file.path()), expected);
        ++count;
    }
    EXPECT_EQ(count, 2);
}

TEST_F(ActivityTest, MusicChannelsPlayIndependently) {
    // Whichever file the folder lists first will do; the folder must hold at least one.
    const std::string sound = std::filesystem::directory_iterator(Files::packagePath() + "Sound.android")->path();
    const auto playing = [] {
        return std::pair(AudioEngine::shared().isTrackPlaying(0), AudioEngine::shared().isTrackPlaying(3));
    };
    for (const int channel : {0, 3}) {
        sharedBGMEngine(channel)->load(sound);
        sharedBGMEngine(channel)->play();
    }
    EXPECT_EQ(playing(), std::pair(true, true));
    sharedBGMEngine(0)->pause();
    EXPECT_EQ(playing(), std::pair(false, true));
    sharedBGMEngine(0)->play();
    sharedBGMEngine(3)->stop();
    EXPECT_EQ(playing(), std::pair(true, false));
    // The audio engine is shared by the whole process, so the tracks must not play on into other
    // tests.
    AudioEngine::shared().end();
}

TEST_F(ActivityTest, TextOperationsCountCharactersAndBearAnyIndex) {
    EXPECT_EQ(TVLPlatformUtil::getStrLength("宝樽a"), 3);
    EXPECT_EQ(TVLPlatformUtil::subString("宝樽の宝", 1, 3), "樽の");
    // The end is exclusive, as in the line above, where 1 to 3 gives characters 1 and 2. Indices
    // outside the text are clamped to it, and an end before the start gives an empty text.
    EXPECT_EQ(TVLPlatformUtil::subString("宝🗡", -4, 99), "宝🗡");
    EXPECT_EQ(TVLPlatformUtil::subString("宝樽", 2, 1), "");
    // Positions count UTF-16 units: the dagger takes two, so index 1 cuts it in half. The half
    // that is left and the invalid byte each become U+FFFD.
    EXPECT_EQ(TVLPlatformUtil::subString("🗡a\xff", 1, 4), "\uFFFDa\uFFFD");
    EXPECT_EQ(TVLPlatformUtil::findString("宝樽の宝", "宝", 1), 3);
    EXPECT_EQ(TVLPlatformUtil::findString("宝樽の宝", "剣"), -1);
}

TEST_F(ActivityTest, TheBannerIsAnsweredAndTheWindowHearsTheGamesRequests) {
    TVLAdBoard::sharedAdBoard()->setDelegate(&game);
    TVLAdBoard::sharedAdBoard()->makeAuto("id");
    EXPECT_EQ(heard(), Texts{"banner"});

    TVLPlatformUtil::moveTaskToBack();
    EXPECT_TRUE(activity->takeMoveToBackRequest());
    // Taking the request clears it, so the window acts on it once.
    EXPECT_FALSE(activity->takeMoveToBackRequest());
    EXPECT_FALSE(activity->isFinishing());
    TVLPlatformUtil::finishActivity();
    EXPECT_TRUE(activity->isFinishing());
}

TEST_F(ActivityTest, TheLanguageComesFromTheLocaleUnlessGiven) {
    const struct {
        const char *all, *lang, *given, *expected;
    } cases[] = {{"", "ja_JP.UTF-8", "", "ja"},
                 {"fr_FR", "ja_JP", "", "fr"},
                 {"C.UTF-8", "ja_JP", "", "en"},
                 {"", "", "", "en"},
                 {"", "en_GB", "ja", "ja"}};
    // These two could carry the machine's own language into the cases.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, given, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        activity.emplace(desktop::ActivityOptions{given, writable().path()});
        EXPECT_EQ(TVLPlatformUtil::getLanguage(), expected);
    }
}

} // namespace
