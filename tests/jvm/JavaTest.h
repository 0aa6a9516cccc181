#pragma once

// The fixture of the tests that run the library inside a real Java virtual machine. A process can start Java only once,
// so the tests of each activity are a program of their own: jvm_tests has the full activity, jvm_bare_tests the bare
// one.

#include "engine/core/Files.h"
#include "tavlo/BGMEngine.h"
#include "tavlo/TVLAdBoard.h"
#include "tavlo/TVLAndroid.h"
#include "tavlo/TVLDialog.h"
#include "tavlo/TVLInAppPurchase.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLMail.h"
#include "tavlo/TVLPlatformUtil.h"
#include "tavlo/TVLPushNotification.h"
#include "tavlo/TVLScoreBoard.h"
#include "tavlo/TavloActivity.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace javatest {

using namespace Tavlo;
using engine::java::callStatic;
using Util = TVLPlatformUtil;

/// Starts Java with one of the two activities, and has it load the library as the app would.
void startJava(const std::string& activity);

/// What the virtual machine has printed by itself so far: the complaints of -Xcheck:jni.
std::string complaintsSoFar();

/// Java calls a native function of the library, which the virtual machine has to find by its exported name.
template <class Result = void, class... Arguments>
auto native(const std::string& holder, const char* name, const Arguments&... arguments) {
    return callStatic<Result>(("org/Tavlo/lib/Tavlo" + holder + "Native").c_str(), name, arguments...);
}

class JavaTest : public EngineTest,
                 public TVLAndroidDelegate,
                 public TVLDialogDelegate,
                 public TVLInAppPurchaseManagerDelegate,
                 public TVLAdBoardDelegate,
                 public TVLPlatformUtilCameraRollDelegate {
protected:
    void useActivity(const std::string& activity) {
        static std::string running;
        if (running.empty()) startJava(running = activity);
        ASSERT_EQ(running, activity) << "a process can start Java only once: each activity's tests are a program";
    }

    void TearDown() override {
        TVLInAppPurchase::addTransactionObserver(nullptr);
        calls();
        const std::string complaints = complaintsSoFar();
        EXPECT_EQ(complaints.find("WARNING"), std::string::npos) << complaints;
    }

    /// What the activity was asked, and what the listeners heard, since the last time.
    static std::string calls() { return callActivity<std::string>("takeCalls").value_or(""); }
    std::string heard() { return std::exchange(m_heard, {}); }

    void onAndroidHardBack() override { m_heard += "back;"; }
    void onAndroidHardMenu() override { m_heard += "menu;"; }
    void onAndroidHardButton(int key) override { m_heard += fmt::format("key {};", key); }
    void onDialogButton(int tag, int count, int index) override {
        m_heard += fmt::format("{} {} {};", tag, count, index);
    }
    void didEndAlert(const std::string& message) override { m_heard += message + ";"; }
    void didEndPurchaseGPlay(const std::string& data, const std::string& sign) override {
        m_heard += data + "/" + sign + ";";
    }
    void didEndFailedGPlay(int code) override { m_heard += fmt::format("failed {};", code); }
    void didEndTransactionGPlay() override { m_heard += "completed;"; }
    void onAdBoardMade() override { m_heard += "made;"; }
    void onAdBoardClicked() override { m_heard += "clicked;"; }
    void onCameraRollSaved() override { m_heard += "saved;"; }

private:
    std::string m_heard;
};

} // namespace javatest
