#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds, reads and writes the game's files. There are two places: the package, which is read-only, and the writable
/// directory. A name is looked for in each search path and last in the package's root. Directories end in "/".
/// The lookups belong to the main thread; reading and writing by absolute path works from any.
class Files {
public:
    enum class Access { Everyone, OwnerOnly };

    /// Called by the platform at start-up. It also empties the search paths.
    static void setDirectories(const std::string& package, const std::string& writable);
    static const std::string& packagePath();
    static const std::string& writablePath();
    /// The directory of the running program; the package is its folder "package".
    static std::string programDirectory();

    /// A relative search path lies in the package. Setting them forgets all earlier lookups.
    static void setSearchPaths(const std::vector<std::string>& paths);
    static const std::vector<std::string>& searchPaths();

    /// The absolute path of a file, or the name itself when it is absolute or found nowhere.
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name);
    static std::optional<std::string> read(const std::string& name);

    /// Replaces the file through "<path>.tmp" and a rename, so that it is whole, old or new, whenever the game dies.
    [[nodiscard]] static bool write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);
    /// Makes every missing level.
    static bool makeDirectories(const std::string& path);
};

} // namespace engine
