#include <algorithm>
#include <filesystem>

#include "app/SaveFiles.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"

namespace {

using savefiles::LoginKey;
using savefiles::LoginKeyBackup;

/// False only for a file known not to exist: taking an unreadable one for missing would register a new account over
/// the old.
bool isExistFile(std::string_view file) {
    std::error_code error;
    return std::filesystem::status(savefiles::pathOf(file), error).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> readKey(std::string_view file) {
    return Files::read(savefiles::pathOf(file));
}

bool writeKey(std::string_view file, std::string_view key) {
    return Files::write(savefiles::pathOf(file), key, Files::Access::OwnerOnly);
}

bool removeKey(std::string_view file) {
    std::error_code error;
    std::filesystem::remove(savefiles::pathOf(file), error);
    return !error;
}

bool hasBackup() {
    return isExistFile(LoginKeyBackup) && readKey(LoginKeyBackup) != "";
}

bool copyKey(std::string_view key, std::span<char> buffer) {
    if (key.size() >= buffer.size()) return false;
    *std::ranges::copy(key, buffer.begin()).out = '\0';
    return true;
}

} // namespace

bool ZRMStatusManager::getLoginKey(std::span<char> buffer) {
    if (const std::string key = readKey(LoginKey).value_or(""); !key.empty()) return copyKey(key, buffer);
    if (!hasBackup()) return !isExistFile(LoginKey) && copyKey("", buffer);
    if (!getLoginBackKey(buffer)) return false;

    saveLoginKey(buffer.data()); // should the repair fail, the next read falls back on the backup again
    return true;
}

bool ZRMStatusManager::getLoginBackKey(std::span<char> buffer) {
    const std::string key = readKey(LoginKeyBackup).value_or("");
    return !key.empty() && copyKey(key, buffer);
}

bool ZRMStatusManager::saveLoginKey(std::string_view key) {
    return (hasBackup() || writeKey(LoginKeyBackup, key)) && writeKey(LoginKey, key);
}

bool ZRMStatusManager::removeLoginKey() {
    return removeKey(LoginKeyBackup) && removeKey(LoginKey);
}
