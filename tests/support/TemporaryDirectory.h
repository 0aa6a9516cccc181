#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh, empty directory that is deleted with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    /// It ends in "/".
    const std::string& path() const { return m_path; }
    /// Writes a file below it, making the folders on the way, and gives its path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};
