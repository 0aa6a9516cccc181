#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A set of resource files with their versions, as the package, the cache and the resource server each describe
/// theirs: {"version": 3, "list": [{"n": "flash/zrm_f_win.sam", "v": 2}, ...]}.
struct ResourceManifest {
    struct File {
        std::string name; ///< relative to the resource folder
        int version = 0;
    };

    static constexpr int NotRead = -1;

    /// False for a name that would reach outside the resource folders or into a save file.
    static bool isSafeName(const std::string& name);
    /// Nothing for text of any other shape, or with a name that is not safe.
    static std::optional<ResourceManifest> parseJson(std::string_view text);

    /// Whether the file is listed here in that version or a later one.
    bool covers(const File& file) const;

    int version = NotRead;
    std::vector<File> files;
};
