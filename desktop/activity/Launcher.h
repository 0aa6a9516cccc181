#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace desktop {

/// Starts the desktop's helper programs, directly and never through a shell, without waiting for them.
class Launcher {
public:
    /// A launcher that is not enabled starts nothing: test runs must not open a browser.
    explicit Launcher(bool enabled) : m_enabled(enabled) {}

    /// The first word is the program, which is looked up in PATH.
    void launch(std::vector<std::string> words);
    /// Collects the programs that have ended.
    void update();

private:
    bool m_enabled;
    std::vector<pid_t> m_running;
};

} // namespace desktop
