#pragma once

#include "engine/scene/Application.h"
#include "tavlo/TVLAndroid.h"
#include "tavlo/TVLDialog.h"

/// The game as the platform sees it. At launch it fits the game to the screen and the language and starts the title
/// scene; afterwards it follows the app to the background and back, and asks whether to quit on the back key.
class AppDelegate : public engine::Application, public Tavlo::TVLAndroidDelegate, public Tavlo::TVLDialogDelegate {
public:
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    void onAndroidHardBack() override;
    void onAndroidHardMenu() override {}
    void onDialogButton(int tag, int buttonCount, int selectedIndex) override;
};
