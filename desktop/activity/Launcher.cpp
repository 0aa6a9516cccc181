/*
 * Starts programs without waiting for them and learns in update how they ended. Failure callbacks
 * run only from update, whether the program didn't start or ended badly.
 */
#include "desktop/activity/Launcher.h"

#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Diagnostics.h"

namespace desktop {

void Launcher::launch(std::vector<std::string> words, Failure failed) {
    // A disabled launcher reports no failure either.
    if (!m_enabled) return;

    // The pointers lead into the words' own buffers, so words must stay unchanged until the spawn.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error == 0) {
        m_running.push_back({process, std::move(failed)});
    } else {
        engine::warn("cannot start " + words.front() + ": " + std::strerror(error));
        if (failed) m_failures.push_back(std::move(failed));
    }
}

void Launcher::update() {
    std::erase_if(m_running, [this](Running& running) {
        int status = 0;
        // Zero means that the program is still running. Otherwise its exit is collected here, and
        // a signal or a nonzero status counts as failure.
        if (waitpid(running.process, &status, WNOHANG) == 0) return false;
        const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded && running.failed) m_failures.push_back(std::move(running.failed));
        return true;
    });
    // Taken out first, so a callback may launch again.
    for (const Failure& failed : std::exchange(m_failures, {})) failed();
}

} // namespace desktop
