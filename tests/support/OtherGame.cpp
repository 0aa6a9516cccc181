/*
 * Starts zoruma-drive as a child process whose standard input and output are one end of a socket
 * pair, and talks to it over the other. Each `run` sends its commands and reads the reply to its
 * end, so calls take strict turns.
 */
#include "tests/support/OtherGame.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

OtherGame::OtherGame(const desktop::Options& options) {
    std::vector<std::string> words{engine::Files::programDirectory() + "zoruma-drive", "--server=" + options.serverUrl,
                                   "--data-dir=" + options.dataDirectory, "--lang=" + options.language,
                                   fmt::format("--size={}x{}", options.size.width, options.size.height)};
    std::vector<char*> arguments;
    // These point into `words`, which must stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made here survive the exec, while the originals are closed by it.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&m_process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the child's death would never show as end of file, and `run` would
    // wait for ever.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + words.front());
    m_connection = fdopen(ends[0], "r");
}

OtherGame::~OtherGame() {
    kill(m_process, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(m_process, nullptr, 0);
    std::fclose(m_connection);
}

std::string OtherGame::run(const std::string& commands) {
    const std::string script = commands + "\ntree\n";
    send(fileno(m_connection), script.data(), script.size(), MSG_NOSIGNAL);
    std::string tree;
    // An empty line ends the tree. End of file before it means that the child has gone.
    while (!tree.ends_with("\n\n")) {
        const int letter = std::fgetc(m_connection);
        if (letter == EOF) throw std::runtime_error("The other game could not do this:\n" + commands);
        tree += static_cast<char>(letter);
    }
    return tree;
}
