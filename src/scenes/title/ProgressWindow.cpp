/*
 * Lays out a window with a title, a count and a fixed note. init adds the title and the count
 * empty, and each call of updateProgress overwrites both, so it needs init to have run.
 */
#include "scenes/title/ProgressWindow.h"

#include <fmt/format.h>

bool ProgressWindow::init() {
    setSize(windowSize());
    const Vec2 middle = size().centre();
    Sprite* back = addTo(this, fileSprite("zrm_r_common_detail_back.png"), Back, middle);
    addTo(back, fileSprite("zrm_r_ready_story_win.png"), 0, back->size().centre());

    const TextStyle style{.align = TextAlign::Centre, .color = Color::Black};
    addTo(this, messageLabel("", 14, style), Title, middle + Vec2{0, 5});
    addTo(this, messageLabel("", 13, style), Count, middle + Vec2{0, -30});
    addTo(this, messageLabel(localized("message_connection_speed_take_longer"), 9, style), Note, middle + Vec2{0, -68});
    return true;
}

void ProgressWindow::updateProgress(const std::string& title, int done, int total) {
    // A total of zero shows 0 percent instead of dividing by zero. The percentage is cut, not
    // rounded: 2 of 3 shows 66.
    const float share = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
    child<Label>(Title)->setText(title);
    child<Label>(Count)->setText(fmt::format("{} / {} ({}％)", done, total, static_cast<int>(share * 100)));
}
