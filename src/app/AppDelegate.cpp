/*
 * Prepares the screen, the language and the platform listener at launch, then hands over to the
 * title scene. Later calls from the platform pause and resume drawing and sound, or lead from the
 * back key through a dialog to quitting.
 */
#include "app/AppDelegate.h"

#include "api/ZRMResourceManager.h"
#include "api/ZRMResourceManagerEnglish.h"
#include "app/Layout.h"
#include "app/ZRMSceneUtil.h"
#include "app/ZRMSoundUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLPlatformUtil.h"

#include <cstdlib>

namespace {

constexpr int QuitDialogTag = 9999;

/// The game is always as wide as its design and as tall as the screen's shape makes it.
void fitToScreen(Director& director) {
    const Size frame = director.viewport().frameSize();
    const double designWidth = layout::DesignScreen.width;
    // A frame exactly as wide as the design, 320, is not dense and takes the "half" pictures at
    // scale 1.
    const bool isDense = frame.width > designWidth;

    const std::string folder = isDense ? "hd" : "half";
    Files::setSearchPaths({folder});
    ZRMResourceManager::getInstance()->setDefinitionFactor(folder);
    ZRMResourceManagerEnglish::getInstance()->setDefinitionFactor(folder);
    director.setContentScaleFactor(isDense ? 2 : 1);
    // A frame of 640 by 1136 gives 1136 * (320 / 640) = 568, so the design becomes 320 by 568.
    director.viewport().setDesignSize(
        {layout::DesignScreen.width, static_cast<float>(frame.height * (designWidth / frame.width))});
}

} // namespace

AppDelegate::~AppDelegate() {
    TVLAndroid::end();
    TVLDialog::removeDelegate(this);
}

bool AppDelegate::onLaunch() {
    Director& director = Director::shared();
    // Comes before the title scene is built, which needs the search paths and the design size.
    fitToScreen(director);
    director.setFrameInterval(1.f / 60);
    srand48(Clock::now());

    TVLPlatformUtil::setServerEnv("pro");
    TVLAndroid::sharedAndroid()->setDelegate(this);
    // Every language other than Japanese falls back to English.
    TVLLocalizedString::setDefaultLanguage(TVLPlatformUtil::getLanguage() == "ja" ? "ja" : "en");

    ZRMSceneUtil::startScene(ZRMSceneUtil::createTitleScene());
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::shared().stopAnimation();
    Director::shared().pause();
    ZRMSoundUtils::getInstance()->end();
}

void AppDelegate::onEnterForeground() {
    // Undoes onEnterBackground in reverse: the director resumes before its animation starts again.
    Director::shared().resume();
    Director::shared().startAnimation();
    ZRMSoundUtils::getInstance()->start();
}

void AppDelegate::onAndroidHardBack() {
    TVLDialog* dialog = TVLDialog::sharedDialog();
    // The dialog is shared, so the listener is set again at each press.
    dialog->setDelegate(this);
    dialog->show2Button(QuitDialogTag, TVLLocalizedString::getStringForKey("message_confirm"),
                        TVLLocalizedString::getStringForKey("message_quit_question"),
                        TVLLocalizedString::getStringForKey("message_quit_cancel"),
                        TVLLocalizedString::getStringForKey("message_quit_ok"), true);
}

void AppDelegate::onDialogButton(int /*tag*/, int /*buttonCount*/, int selectedIndex) {
    if (selectedIndex != TVLDialog::SecondButton) return;
    Director::shared().end();
    TVLPlatformUtil::moveTaskToBack();
}
