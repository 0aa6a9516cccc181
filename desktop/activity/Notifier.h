#pragma once

#include "desktop/activity/Launcher.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace desktop {

/// Local notifications: each waits under its id until it is due, and is then shown by the desktop. They live in the
/// game's process, so they reach a player who has minimised the game, but not one who has closed it.
class Notifier {
public:
    struct Notification {
        std::string text;
        std::time_t due = 0;
    };

    Notifier(Launcher& launcher, std::string title) : m_launcher(launcher), m_title(std::move(title)) {}

    /// Replaces the notification that is pending under the id.
    void schedule(const std::string& text, int delaySeconds, int id);
    void cancel(int id) { m_pending.erase(id); }
    void update();

    const std::map<int, Notification>& pending() const { return m_pending; }
    /// The texts shown so far.
    const std::vector<std::string>& shown() const { return m_shown; }

private:
    Launcher& m_launcher;
    std::string m_title;
    std::map<int, Notification> m_pending;
    std::vector<std::string> m_shown;
};

} // namespace desktop
