#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace desktop {

/// Starts the desktop's helper programs, directly and never through a shell, without waiting for them.
class Launcher {
public:
    /// A launcher that is not enabled starts nothing: test runs must not open a browser.
    explicit Launcher(bool enabled) : m_enabled(enabled) {}

    using Failure = std::function<void()>;

    /// The first word is the program, which is looked up in PATH. `failed` hears, from a later `update`, that the
    /// program could not be started or ended with an error.
    void launch(std::vector<std::string> words, Failure failed = {});
    /// Collects the programs that have ended.
    void update();

private:
    struct Running {
        pid_t process;
        Failure failed;
    };

    bool m_enabled;
    std::vector<Running> m_running;
    std::vector<Failure> m_failures; ///< for the next `update`
};

} // namespace desktop
