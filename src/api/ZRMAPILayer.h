#pragma once

#include "tavlo/TVLView.h"

/// The loading overlay: it takes every touch while the player waits for the server, and shows a small animation on a
/// dark strip along the bottom edge. Only `ZRMAPI` puts it up and takes it down.
class ZRMAPILayer : public TVLView {
public:
    static ZRMAPILayer* create() { return make<ZRMAPILayer>(); }
    bool init() override;

    void showWithAnim();
    /// Fades out and then removes itself.
    void hideWithAnim();
    /// Does nothing once the layer has left the stage, which it does with its scene.
    void removeFromParentWithCheck();

    void onExit() override;

private:
    bool m_hasExited = false;
};
