/*
 * Keeps the names, reading and writing of the save files in one place.
 */
#include "app/SaveFiles.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"

namespace savefiles {

std::string pathOf(std::string_view name) {
    return engine::Files::writablePath() + std::string(name);
}

Json readJson(std::string_view name) {
    return Json::parse(engine::Files::read(pathOf(name)).value_or(""));
}

void write(std::string_view name, std::string_view text) {
    // The result is dropped on purpose, so callers are not told of a failure.
    std::ignore = engine::Files::write(pathOf(name), text);
}

bool isReserved(std::string_view name) {
    constexpr std::array All{LoginKey, LoginKeyBackup, Settings, TreasureMarks, engine::UserDefaults::FileName};
    // Matching the beginning also covers a save file's name with an ending added.
    return std::ranges::any_of(All, [name](std::string_view file) { return name.starts_with(file); });
}

} // namespace savefiles
