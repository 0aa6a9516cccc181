#pragma once

namespace engine {

/// What the platform tells the game about its life.
class Application {
public:
    virtual ~Application() = default;

    /// Once, when the viewport has its frame size and the files their directories. It starts the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
