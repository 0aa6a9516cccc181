#pragma once

#include "app/ui/PopupFrame.h"

/// A popup of the tool screens, which say what they want in a speech balloon above the panel. The hub's status bar is
/// drawn over them, so in a short window the balloon moves down out of its way.
class ToolPopup : public PopupFrame {
protected:
    /// Puts a `commentBalloon` on the panel's top edge, or at that height in the panel.
    void addBalloon(TVLView* balloon, int tag) { addBalloon(balloon, tag, panelSize().height + 10); }
    void addBalloon(TVLView* balloon, int tag, float y);

    /// The height in the panel nearest to `y` at which the status bar hides nothing of a picture centred there.
    float clearOfStatusBar(float y, const std::string& file) const;
};
