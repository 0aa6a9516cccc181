/*
 * Holds each text under its id until the clock reaches its due time, then passes it to the
 * launcher as a `notify-send` command.
 */
#include "desktop/activity/Notifier.h"

#include "engine/core/Clock.h"

namespace desktop {

void Notifier::schedule(const std::string& text, int delaySeconds, int id) {
    m_pending[id] = {text, engine::Clock::now() + delaySeconds};
}

void Notifier::update() {
    const std::time_t now = engine::Clock::now();
    const auto isDue = [now](const auto& entry) { return entry.second.due <= now; };
    for (const auto& entry : m_pending) {
        if (!isDue(entry)) continue;
        m_shown.push_back(entry.second.text);
        // The "--" ends the options, so a text that begins with a dash is still taken as text.
        m_launcher.launch({"notify-send", "--app-name", m_title, "--", m_title, entry.second.text});
    }
    std::erase_if(m_pending, isDue);
}

} // namespace desktop
