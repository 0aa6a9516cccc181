#pragma once

#include "desktop/Options.h"

#include <cstdio>
#include <string>

/// A second copy of the game in a process of its own: zoruma-drive, given one command at a time. Its clock stands still
/// between commands, so a slow machine changes nothing. Destroying it kills it, as a flat battery would.
class OtherGame {
public:
    explicit OtherGame(const desktop::Options& options);
    ~OtherGame();
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    /// Waits until the commands, one a line, are done, and gives the tree of what is then to be seen. Throws when one
    /// could not be done.
    std::string run(const std::string& commands);

private:
    int m_process = 0;
    std::FILE* m_connection = nullptr;
};
