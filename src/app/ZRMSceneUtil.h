#pragma once

#include "engine/scene/Scene.h"
#include "tavlo/Prelude.h"

/// Every change of scene is the same fade through black.
enum ZRMSceneUtilChangeSceneAnimType { ZRMSceneUtilChangeSceneAnimTypeFade = 0 };

/// The only way from one scene to another. The new scene becomes the host of the loading overlay and of the touch
/// blocker at once, while the fade is still to come.
class ZRMSceneUtil {
public:
    ZRMSceneUtil() = delete;

    static void startScene(Scene* scene);
    static void changeScene(Scene* scene, ZRMSceneUtilChangeSceneAnimType animType = {});
    /// Also drops the player's data and all notification observers, and stops every sound.
    static void changeSceneWithClean(Scene* scene, ZRMSceneUtilChangeSceneAnimType animType = {});

    /// The scene that the game begins with.
    static Scene* createTitleScene();
    /// Starts the game afresh from the title.
    static void restart() { changeSceneWithClean(createTitleScene()); }
};
