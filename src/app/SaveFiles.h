#pragma once

#include <string>
#include <string_view>

#include "api/Json.h"

/// The small files in which the game keeps what only this device knows. They share the writable directory with the
/// downloaded resources.
namespace savefiles {

constexpr std::string_view LoginKey = "zrm_login_key.dat";
constexpr std::string_view LoginKeyBackup = "zrm_login_key_back.dat";
constexpr std::string_view Settings = "zrm_userdefault.json";
constexpr std::string_view TreasureMarks = "zrm_j_self_treasure_new.json";

std::string pathOf(std::string_view name);

/// No value when the file is missing or is not JSON.
Json readJson(std::string_view name);
/// A file that cannot be written stays as it was, and the game goes on with what it holds in memory.
void write(std::string_view name, std::string_view text);

/// Whether a name in the writable directory belongs to a save file or to its temporary copy.
bool isReserved(std::string_view name);

} // namespace savefiles
