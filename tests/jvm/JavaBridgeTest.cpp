/*
 * Runs the library against the full activity in a real Java virtual machine and checks traffic
 * both ways. Calls into Java are recorded by the activity, and calls() takes that record. In the
 * other direction native() has Java call an exported function, whose effect reaches the fixture as
 * a listener and is collected by heard(). Both take what has gathered since the last time, so an
 * expectation covers just the steps before it, and the order of the steps matters.
 */
#include "tests/jvm/JavaTest.h"

#include <minizip/zip.h>
#include <sanitizer/asan_interface.h>

#include <cstring>

namespace {

using namespace javatest;

struct FullActivity : JavaTest {
    void SetUp() override { useActivity("full"); }
};

TEST_F(FullActivity, AnswersQuestionsAboutTheDeviceAndTexts) {
    EXPECT_EQ(Util::getLanguage(), "ja");
    EXPECT_EQ(Util::getVersion(), "1.2");
    EXPECT_EQ(Util::getOSVersion(), "4.4");
    EXPECT_EQ(Util::getDeviceName(), "Barrel One");
    EXPECT_EQ(Util::getPelloraID(), "carrier-7");
    EXPECT_EQ(TVLPushNotification::getPushKey(), "push-key");

    // Lengths count UTF-16 units, not bytes: 1 for the barrel, 2 for the dagger's surrogate pair,
    // 1 for the zero and 1 for é make 5. The explicit size of 10 bytes keeps the text from ending
    // at the zero.
    EXPECT_EQ(Util::getStrLength(std::string("樽🗡\0é", 10)), 5);
    // The end index is exclusive: units 1 and 2 are the dagger, 3 is é and 4 the replacement for
    // the invalid byte \xff, so "!" at 5 stays out.
    EXPECT_EQ(Util::subString("宝🗡é\xff!", 1, 5), "🗡é\uFFFD");
    EXPECT_EQ(Util::findString("宝樽の宝", "の"), 2);
    // The search starts at index 1, so it passes over the match at 0 and finds the one at 3.
    EXPECT_EQ(Util::findString("宝樽の宝", "宝", 1), 3);
}

TEST_F(FullActivity, ManyCallsLeaveNoLocalReferencesBehind) {
    // Together these arrays are twice the Java heap, so it runs out unless each call lets go of its own.
    const std::vector<unsigned char> megabyte(1 << 20);
    // 64 arrays of 1 MiB stand against the 32 MiB heap that startJava sets with -Xmx32m. A smaller
    // count or a larger heap could let a leak pass unnoticed.
    for (int call = 0; call < 64; ++call)
        ASSERT_EQ(callActivity<int>("lengthOf", engine::java::Bytes(megabyte)), 1 << 20);
}

TEST_F(FullActivity, GetsRequestsWithTheirArgumentsInOrder) {
    Util::finishActivity();
    Util::moveTaskToBack();
    Util::openUrl("https://a/");
    TVLMail::startMail("to", "", "件名", "body");
    EXPECT_EQ(calls(), "finishActivity[] activityMoveTaskToBack[] openUrl[https://a/] startMail[to, , 件名, body]");

    TVLPushNotification::setPushKey("k");
    TVLPushNotification::show("full", 180, 3);
    TVLPushNotification::cancel(4);
    EXPECT_EQ(calls(), "setPushKey[k] showLocalNotification[full, 180, 3] cancelLocalNotification[4]");

    TVLScoreBoard* scores = TVLScoreBoard::sharedScoreBoard();
    // Setting the four values makes no call of its own; they reach Java as the arguments of auth.
    scores->setOpenfeintID("i", "n", "k", "s");
    scores->auth();
    // This score does not fit into 32 bits, so it shows that the whole way into Java is 64 bits
    // wide.
    scores->sendScore("b", 5'000'000'000);
    scores->showScore("b");
    EXPECT_EQ(calls(), "authOpenfeint[i, n, k, s] sendScore[b, 5000000000] showScore[b]");

    BGMEngine* music = sharedBGMEngine(2);
    music->load("sea.ogg");
    music->play();
    // Java gets the 0.5 but not the second argument. The 2 given to sharedBGMEngine leads the
    // arguments of each music call.
    music->volume(0.5f, 0);
    music->pause();
    music->stop();
    EXPECT_EQ(calls(), "loadBGM[2, sea.ogg] playBGM[2] volumeBGM[2, 0.5] pauseBGM[2] stopBGM[2]");
}

TEST_F(FullActivity, HardKeysReachTheListenerWhileThereIsOne) {
    // The second round sends the same three keys with no listener set. They must be dropped
    // quietly, so the text below holds one set of keys, not two.
    for (JavaTest* listener : {static_cast<JavaTest*>(this), static_cast<JavaTest*>(nullptr)}) {
        TVLAndroid::sharedAndroid()->setDelegate(listener);
        native("Android", "onBack");
        native("Android", "onMenu");
        native("Android", "onButton", 24);
    }
    EXPECT_EQ(heard(), "back;menu;key 24;");
}

TEST_F(FullActivity, AChoiceComesWithTheTagOfTheDialogShownLast) {
    TVLDialog* dialog = TVLDialog::sharedDialog();
    dialog->setDelegate(this);
    // No dialog has been shown in this test yet, so the choice arrives with tag 0 and count 0.
    native("Dialog", "didSelectedDialog", 0);
    dialog->show1Button(1, "t", "m", "b", true);
    dialog->show1ButtonWithURL(7, "t", "m", "b", "u", false);
    native("Dialog", "didSelectedDialog", 0);
    dialog->show2ButtonWithURL(2, "t", "m", "no", "yes", "u", false);
    dialog->show2Button(9999, "t", "m", "no", "yes", true);
    native("Dialog", "didSelectedDialog", 1);
    TVLDialog::removeDelegate(this);
    // The delegate is gone by now, so this choice adds nothing to what was heard.
    native("Dialog", "didSelectedDialog", 1);

    EXPECT_EQ(calls(), "showDialog1Button[t, m, b, true] showDialog1ButtonWithUrl[t, m, b, u, false] "
                       "showDialog2ButtonWithUrl[t, m, no, yes, u, false] showDialog2Button[t, m, no, yes, true]");
    EXPECT_EQ(heard(), "0 0 0;7 1 0;9999 2 1;");
}

TEST_F(FullActivity, APurchaseGoesToTheStoreAndAReplayDoesNot) {
    TVLInAppPurchase::addTransactionObserver(this);
    TVLInAppPurchase::buyItem("pouch", true, false);
    native("InAppPurchase", "success", std::string("{樽}"), std::string("sig"));
    native("InAppPurchase", "failure", -1005);
    // With the last argument true the listener gets data and signature, but no buyItem for the
    // chest is recorded in Java.
    TVLInAppPurchase::buyItem("chest", false, true);

    EXPECT_EQ(calls(), "addTransactionObserver[] buyItem[pouch, true, false]");
    EXPECT_EQ(heard(), "{樽}/sig;failed -1005;data of chest/signature of chest;");
    EXPECT_TRUE(TVLInAppPurchase::getIsPurchase("owned"));
    EXPECT_FALSE(TVLInAppPurchase::getIsPurchase("pouch"));
}

TEST_F(FullActivity, TheBannerRefusesRepeatsUntilItIsReset) {
    TVLAdBoard* board = TVLAdBoard::sharedAdBoard();
    // No delegate is set yet, so this click goes unheard; the one "clicked;" at the end comes from
    // the later click.
    board->onClickAd();
    board->setDelegate(this);
    board->setAdmobID("mob");
    board->setAdlantisID("lts");
    // Java is given null for both IDs before it gets the first real one.
    EXPECT_EQ(calls(), "setAdMobId[null] setAdLtsId[null] setAdMobId[mob] setAdLtsId[lts]");

    EXPECT_TRUE(board->make(TVLAdBoardType{3}, TVLAdBoardAlignment{0}));
    EXPECT_EQ(board->getType(), TVLAdBoardTypeAdMob);
    // A refused call returns false and leaves no record in Java. A second make is refused, and so
    // are hiding a banner not yet shown and showing one twice. Making works again once
    // resetAdBoardStatus has run.
    EXPECT_FALSE(board->makeAuto("auto"));
    EXPECT_FALSE(board->hide(true));
    EXPECT_TRUE(board->show(true));
    EXPECT_FALSE(board->show(true));
    EXPECT_TRUE(board->hide(false));
    native("AdBoard", "resetAdBoardStatus");
    EXPECT_TRUE(board->makeAuto("auto"));
    EXPECT_EQ(calls(), "makeAdMob[] showAd[true] hideAd[false] makeAdAuto[auto, 10]");

    native("AdBoard", "didMadeAd");
    board->onClickAd();
    EXPECT_EQ(heard(), "made;clicked;");
}

TEST_F(FullActivity, OnePictureIsSavedAtATimeAndFreedOnce) {
    // One by two pixels at four bytes each fill the 8 bytes.
    auto* pixels = static_cast<unsigned char*>(std::malloc(8));
    std::memcpy(pixels, "\1\2\3\4\5\6\7\10", 8);
    Util::saveToCameraRoll(pixels, 1, 2, this, true);
    // The first save is still under way, so this one is turned away: Java records one picture.
    Util::saveToCameraRoll(pixels, 1, 1, nullptr, false);
    native("PlatformUtil", "didEndSaveCameraRoll");
    // With no save pending, this second ending must neither tell the listener again nor free the
    // pixels again.
    native("PlatformUtil", "didEndSaveCameraRoll");

    EXPECT_EQ(calls(), "saveToCameraRoll[[1, 2, 3, 4, 5, 6, 7, 8], 1, 2]");
    EXPECT_EQ(heard(), "saved;");
    // AddressSanitizer poisons freed memory, which proves that the library released the buffer it
    // was handed. The test must therefore not free it.
    EXPECT_TRUE(__asan_address_is_poisoned(pixels));
}

TEST_F(FullActivity, JavaReadsTheServerEnvironmentAndNamesThePackage) {
    EXPECT_EQ(native<std::string>("PlatformUtil", "getServerEnv"), "");
    Util::setServerEnv("pro");
    EXPECT_EQ(native<std::string>("PlatformUtil", "getServerEnv"), "pro");

    const std::string package = writable().path() + "game.apk";
    const zipFile zip = zipOpen(package.c_str(), APPEND_STATUS_CREATE);
    // Opening an entry closes the one before it, and zipClose closes the last. The entries stay
    // empty, as just their names matter here.
    for (const char* entry : {"assets/string_ja.xml", "outside.xml"})
        zipOpenNewFileInZip(zip, entry, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    // The package path is not set yet, so the file cannot be found. Afterwards names are looked up
    // below assets/ and with regard to case.
    EXPECT_FALSE(Util::isXMLFileExist("string_ja.xml"));
    native("PlatformUtil", "setResourcePath", package);
    EXPECT_TRUE(Util::isXMLFileExist("string_ja.xml"));
    EXPECT_FALSE(Util::isXMLFileExist("String_ja.xml"));
    EXPECT_FALSE(Util::isXMLFileExist("outside.xml"));
}

} // namespace
