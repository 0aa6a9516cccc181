/*
 * Chooses the player's directory and locks it against a second process. `open` makes the
 * directory, then takes the lock on a file inside it; the object it returns owns that descriptor
 * until its destructor closes it.
 */
#include "desktop/DataDirectory.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace desktop {

std::string DataDirectory::defaultPath() {
    // A relative path is passed over: "data" falls through to HOME, while "/data" gives
    // "/data/zoruma".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/zoruma", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/zoruma", home ? home : ".");
}

std::unique_ptr<DataDirectory> DataDirectory::open(const std::string& path, std::string& error) {
    engine::Files::makeDirectories(path);
    // The system lifts the lock when the process ends, however it ends.
    const int lock = ::open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        error = fmt::format("Cannot use the data directory {}: {}.", path, std::strerror(errno));
        return nullptr;
    }
    // LOCK_NB makes this return at once instead of waiting for the first game to quit.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        error = fmt::format("The game is already running on {}. Give a second player another --data-dir.", path);
        return nullptr;
    }
    return std::unique_ptr<DataDirectory>(new DataDirectory(path, lock));
}

DataDirectory::~DataDirectory() {
    close(m_lock);
}

} // namespace desktop
