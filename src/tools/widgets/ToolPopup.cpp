#include "tools/widgets/ToolPopup.h"

void ToolPopup::addBalloon(TVLView* balloon, int tag, float y) {
    addToPanel(balloon, tag, {panelCentre().x, clearOfStatusBar(y, "zrm_r_tool_common_balloon.png")});
}

float ToolPopup::clearOfStatusBar(float y, const std::string& file) const {
    // The panel may be sliding, but it comes to rest in the middle of the window.
    const float statusBarFoot = panelCentre().y + height() / 2 - layout::TopBar.height;
    return std::min(y, statusBarFoot - pictureSize(file).height / 2);
}
