/*
 * Reads manifest text into a list of versioned files, rejecting the whole text if one entry is
 * bad, and looks files up in that list by name.
 */
#include "api/ResourceManifest.h"

#include <algorithm>
#include <filesystem>

#include "api/Json.h"
#include "app/SaveFiles.h"

bool ResourceManifest::isSafeName(const std::string& name) {
    if (name.find("..") != std::string::npos || name.find('\0') != std::string::npos) return false;
    // Normalizing drops detours such as "./", so the reserved-name test sees "a/./b" as "a/b".
    const auto path = std::filesystem::path(name).lexically_normal();
    return path.is_relative() && path.has_filename() && path != "." && !savefiles::isReserved(path.native());
}

std::optional<ResourceManifest> ResourceManifest::parseJson(std::string_view text) {
    const Json root = Json::parse(text);
    if (!root["version"].isNumber() || !root["list"].isArray()) return std::nullopt;

    ResourceManifest manifest{.version = root["version"].asInt()};
    for (const Json& entry : root["list"].items()) {
        const std::string name = entry["n"].asString();
        if (!isSafeName(name) || !entry["v"].isNumber()) return std::nullopt;
        manifest.files.push_back({name, entry["v"].asInt()});
    }
    return manifest;
}

bool ResourceManifest::covers(const File& file) const {
    // The first entry of that name decides: listed at 3, a file asked for at 2 is covered and at 4
    // is not.
    const auto listed = std::ranges::find(files, file.name, &File::name);
    return listed != files.end() && listed->version >= file.version;
}
