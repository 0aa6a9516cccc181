#pragma once

#include <memory>
#include <string>

namespace desktop {

/// The directory with a player's files, held against a second copy of the game for as long as this object lives.
class DataDirectory {
public:
    /// "zoruma" in the user's XDG data directory.
    static std::string defaultPath();

    /// Makes it if need be. Null when it cannot be used; `error` then says why, in words for the player.
    static std::unique_ptr<DataDirectory> open(const std::string& path, std::string& error);

    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const std::string& path() const { return m_path; }
    /// Where the game's own server keeps its accounts.
    std::string serverPath() const { return m_path + "/server"; }

private:
    DataDirectory(std::string path, int lock) : m_path(std::move(path)), m_lock(lock) {}

    std::string m_path;
    int m_lock;
};

} // namespace desktop
