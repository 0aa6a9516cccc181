#include "desktop/activity/Launcher.h"

#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Diagnostics.h"

namespace desktop {

void Launcher::launch(std::vector<std::string> words) {
    if (!m_enabled) return;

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

    if (error == 0)
        m_running.push_back(process);
    else
        engine::warn("cannot start " + words.front() + ": " + std::strerror(error));
}

void Launcher::update() {
    std::erase_if(m_running, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

} // namespace desktop
