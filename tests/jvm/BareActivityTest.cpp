/*
 * Checks what the library does when the running activity cannot answer: its queries must come back
 * with plain fallback values, while purchases, dialogs and the ad board still keep state and reach
 * the listener.
 */
#include "tests/jvm/JavaTest.h"

namespace {

using namespace javatest;

struct BareActivity : JavaTest {
    void SetUp() override { useActivity("bare"); }
};

TEST_F(BareActivity, MissingAndFaultyMethodsGiveTheFallbacks) {
    EXPECT_EQ(Util::getLanguage(), "fr");             // from the engine's activity
    EXPECT_EQ(Util::getDeviceName(), "");             // no such class
    EXPECT_EQ(Util::getOSVersion(), "");              // throws
    EXPECT_EQ(Util::getStrLength("a"), 0);            // another signature
    EXPECT_EQ(TVLPushNotification::getPushKey(), ""); // null
    EXPECT_EQ(Util::getVersion(), "");
    EXPECT_EQ(Util::getPelloraID(), "");
    EXPECT_EQ(Util::subString("abc", 0, 1), "");
    EXPECT_EQ(Util::findString("abc", "a"), -1);
    EXPECT_EQ(Util::findString("abc", "a", 0), -1);
    EXPECT_FALSE(TVLInAppPurchase::getIsPurchase("owned"));
}

TEST_F(BareActivity, TheLibraryKeepsItsStateAndTellsItsListenersAllTheSame) {
    TVLInAppPurchase::addTransactionObserver(this);
    TVLInAppPurchase::buyItem("pouch", true, false);
    TVLInAppPurchase::buyItem("pouch", true, true);
    TVLInAppPurchase::completeTransaction("pouch");
    // The purchase with a false last argument gives the alert text, and the one with true gives
    // empty data and signature, hence "/;". completeTransaction then adds "completed;".
    EXPECT_EQ(heard(), TVLLocalizedString::getStringForKey("message_purchase_unavailable") + ";/;completed;");

    TVLDialog::sharedDialog()->setDelegate(this);
    TVLDialog::sharedDialog()->show2Button(5, "t", "m", "no", "yes", true);
    native("Dialog", "didSelectedDialog", 1);
    // Tag 5 and the two buttons come from show2Button, index 1 from the native call.
    EXPECT_EQ(heard(), "5 2 1;");

    EXPECT_TRUE(TVLAdBoard::sharedAdBoard()->makeAuto("auto"));
    EXPECT_TRUE(TVLAdBoard::sharedAdBoard()->isMade());
}

} // namespace
