/*
 * Runs the application shell through launch, back key, background, restart and scene changes, and
 * checks what reaches the screen and the shared managers. Touch cases put a window-sized button in
 * the scene and probe it with a tap; the fixture is that button's delegate and counts the taps
 * that get through. The loading overlay and the touch blocker are both tested this way, but they
 * differ in a rule worth knowing: the overlay counts its callers, while the blocker is a plain
 * switch.
 */
#include "api/ZRMResourceManager.h"
#include "api/ZRMResourceManagerEnglish.h"
#include "app/AppDelegate.h"
#include "app/ZRMSceneUtil.h"
#include "app/ZRMSoundUtils.h"
#include "app/ZRMTouchManager.h"
#include "app/ZRMWinUtils.h"
#include "data/ZRMChargingItemManager.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"
#include "tavlo/TVLPlatformUtil.h"
#include "tests/app/ShellTest.h"

namespace {

class Shell : public ShellTest, public TVLButtonViewDelegate {
protected:
    void buttonEvent(TVLButtonView*, TVLButtonViewEvent event, Touch*) override {
        if (event == TVLButtonViewEventTouchUpInside) ++m_taps;
    }

    void addWindowButton() { scene()->addChild(TVLButtonView::buttonWithNode(Node::create(), this, windowSize())); }

    bool isButtonReachable() {
        tap({160, 400});
        // Resets the count while reading it, so each probe stands alone and an earlier tap can't
        // make a later one pass.
        return std::exchange(m_taps, 0) > 0;
    }

    AppDelegate app;

private:
    int m_taps = 0;
};

TEST_F(Shell, LaunchFitsTheGameToTheScreen) {
    // The design width stays 320 and the height follows the frame's shape: 480 x 800 gives 800 *
    // 320 / 480 = 533.33. The scale belongs to the picture folder and not to the width ratio, so
    // that same frame has scale 2 although 480 / 320 is 1.5.
    const struct {
        Size frame;
        float designHeight;
        std::string folder;
        float scale;
    } cases[] = {
        {{320, 480}, 480, "half", 1},
        {{320, 700}, 700, "half", 1},
        {{640, 960}, 480, "hd", 2},
        {{480, 800}, 533.3333f, "hd", 2},
    };
    for (const auto& each : cases) {
        director().viewport().setFrameSize(each.frame);
        ASSERT_TRUE(app.onLaunch());
        EXPECT_EQ(scene()->width(), 320);
        EXPECT_FLOAT_EQ(scene()->height(), each.designHeight);
        EXPECT_EQ(director().contentScaleFactor(), each.scale);
        EXPECT_NE(Files::fullPath("zrm_r_overlay.png").find("/" + each.folder + "/"), std::string::npos);
        EXPECT_EQ(ZRMResourceManager::getInstance()->getDefinitionFactor(), each.folder);
        EXPECT_EQ(ZRMResourceManagerEnglish::getInstance()->getDefinitionFactor(), each.folder);
    }
}

TEST_F(Shell, NoLanguageFromThePlatformMeansEnglish) {
    // The case means something only if the platform reports no language. Setting "ja" next makes
    // sure that "en" comes from the launch and isn't left over.
    ASSERT_FALSE(TVLPlatformUtil::getLanguage());
    TVLLocalizedString::setDefaultLanguage("ja");
    app.onLaunch();
    EXPECT_EQ(TVLLocalizedString::getDefaultLanguage(), "en");
}

TEST_F(Shell, TheBackKeyQuitsOnlyOnOK) {
    app.onLaunch();
    // The button that must not quit comes first, because the other one ends the director.
    for (const auto& [choice, ends] : {std::pair{TVLDialog::FirstButton, false}, {TVLDialog::SecondButton, true}}) {
        TVLAndroid::sharedAndroid()->onBack();
        TVLDialog::sharedDialog()->didSelectedDialog(choice);
        EXPECT_EQ(director().hasEnded(), ends);
    }
}

TEST_F(Shell, TheLastMusicReturnsFromTheBackground) {
    ZRMSoundUtils::getInstance()->playBGM_Battle(true);
    ZRMSoundUtils::getInstance()->playBGM_Menu(false);
    // Empties the log of the two starts above, so that the check below sees just the music resumed
    // on return.
    takeLog();

    app.onEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(AudioEngine::shared().musicFile(), "");
    app.onEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(takeLog(), Log{"Sound.android/zrm_s_menu_bgm.ogg"});
    EXPECT_FALSE(ZRMSoundUtils::getInstance()->getBGMLoop());
}

TEST_F(Shell, ARestartForgetsThePlayerAndTheMusicButNotTheShop) {
    ZRMStatusManager::sharedManager()->setKP(500);
    // The strong reference keeps the old object's address from being reused, so equal pointers
    // below really mean the same object.
    const Ref<Object> shop = ZRMChargingItemManager::sharedManager();
    ZRMSoundUtils::getInstance()->playBGM_Menu(true);

    ZRMSceneUtil::changeSceneWithClean(Scene::create());
    // Starting the sound again must stay silent, which shows that the menu music is no longer
    // remembered.
    ZRMSoundUtils::getInstance()->start();
    EXPECT_EQ(ZRMStatusManager::sharedManager()->getKP(), 0);
    EXPECT_EQ(ZRMChargingItemManager::sharedManager(), shop.get());
    EXPECT_EQ(AudioEngine::shared().musicFile(), "");
}

TEST_F(Shell, TheNewSceneHostsOverlayAndBlockerBeforeItsFade) {
    // Shows and hides the overlay in the old scene first, so the next showLoading has to move to
    // the new host.
    ZRMAPI::sharedInstance()->showLoading();
    ZRMAPI::sharedInstance()->hideLoading();
    Scene* next = Scene::create();
    ZRMSceneUtil::changeScene(next);
    ZRMAPI::sharedInstance()->showLoading();
    ZRMTouchManager::sharedManager()->setTouchCatch(true);
    EXPECT_TRUE(next->childByTag(layout::LoadingOverlayTag) && next->childByTag(layout::TouchBlockerTag));

    // The fade is still running after 0.4 s and must be over after 0.5 s.
    wait(0.4f);
    EXPECT_TRUE(director().isChangingScene());
    wait(0.1f);
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(Shell, TheLoadingOverlayTakesEveryTouchWhileAnyoneWaits) {
    addWindowButton();
    ZRMAPI* client = ZRMAPI::sharedInstance();
    client->showLoading();
    client->showLoading();
    // Two shows and one hide leave one caller waiting, so the overlay must stay however long the
    // test waits.
    client->hideLoading();
    wait(1);
    EXPECT_FALSE(isButtonReachable());

    client->hideLoading();
    client->showLoading(); // while the last one is still fading out
    wait(1);
    EXPECT_FALSE(isButtonReachable());

    client->hideLoading();
    wait(0.15f);
    EXPECT_TRUE(isButtonReachable());
    // Only the window button remains: the overlay is removed from the scene, not just made
    // invisible.
    EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(Shell, TheTouchBlockerShieldsOnlyWhatWasThereBeforeIt) {
    addWindowButton();
    ZRMTouchManager* blocker = ZRMTouchManager::sharedManager();
    // Without a base node there is nothing to attach the blocker to, so the request is ignored and
    // not remembered.
    blocker->setTouchCatch(true);
    EXPECT_FALSE(blocker->isTouchCatch());

    blocker->setBaseNode(scene());
    blocker->setTouchCatch(true);
    // Switching on twice needs a single switch off, unlike the counted loading overlay.
    blocker->setTouchCatch(true);
    EXPECT_FALSE(isButtonReachable());
    blocker->setTouchCatch(false);
    EXPECT_TRUE(isButtonReachable());

    blocker->setTouchCatch(true);
    // A button added after the blocker lies above it and gets the tap, while the first button
    // stays shielded.
    addWindowButton();
    EXPECT_TRUE(isButtonReachable());
}

TEST_F(Shell, CursorPrioritiesReachButtonsAtAnyDepth) {
    // The outer button sits below a plain node and the inner one inside a button, so the walk has
    // to pass through both kinds.
    TVLButtonView* outer = addTo(addTo(scene(), Node::create(), 1), touchSink(), 1);
    TVLButtonView* inner = addTo(outer, touchSink(), 1);
    ZRMWinUtils::changePriorityChildrenButton(scene(), 5);
    EXPECT_EQ(outer->getCursorPriority(), 5);
    EXPECT_EQ(inner->getCursorPriority(), 5);
}

} // namespace
