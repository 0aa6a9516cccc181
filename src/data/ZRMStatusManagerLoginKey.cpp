#include <algorithm>
#include <filesystem>

#include "app/SaveFiles.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"

namespace {

using savefiles::LoginKey;
using savefiles::LoginKeyBackup;

/// What a key file holds. A file that cannot be read may still hold the player's key, so it never counts as empty:
/// taking it for missing would register a new account over the old.
enum class Held { Nothing, Unreadable, Key };

struct KeyFile {
    Held held = Held::Nothing;
    std::string key;
};

bool isExistFile(std::string_view file) {
    std::error_code error;
    return std::filesystem::status(savefiles::pathOf(file), error).type() != std::filesystem::file_type::not_found;
}

/// An empty file, one too long for the key buffers and one with a zero byte, which would cut the key short, hold no
/// key: the game never writes such a file.
KeyFile inspect(std::string_view file) {
    const std::optional<std::string> bytes = Files::read(savefiles::pathOf(file));
    if (!bytes) return {isExistFile(file) ? Held::Unreadable : Held::Nothing};
    if (bytes->empty() || bytes->size() >= ZRMStatusManager::LoginKeyBufferSize || bytes->find('\0') != bytes->npos)
        return {};
    return {Held::Key, *bytes};
}

bool writeKey(std::string_view file, std::string_view key) {
    return Files::write(savefiles::pathOf(file), key, Files::Access::OwnerOnly);
}

bool removeKey(std::string_view file) {
    std::error_code error;
    std::filesystem::remove(savefiles::pathOf(file), error);
    return !error;
}

bool copyKey(std::string_view key, std::span<char> buffer) {
    if (key.size() >= buffer.size()) return false;
    *std::ranges::copy(key, buffer.begin()).out = '\0';
    return true;
}

} // namespace

bool ZRMStatusManager::getLoginKey(std::span<char> buffer) {
    const KeyFile main = inspect(LoginKey);
    if (main.held == Held::Key) return copyKey(main.key, buffer);

    const KeyFile backup = inspect(LoginKeyBackup);
    if (backup.held == Held::Key) {
        if (!copyKey(backup.key, buffer)) return false;
        saveLoginKey(backup.key); // should the repair fail, the next read falls back on the backup again
        return true;
    }
    return main.held != Held::Unreadable && backup.held != Held::Unreadable && copyKey("", buffer);
}

bool ZRMStatusManager::getLoginBackKey(std::span<char> buffer) {
    const KeyFile backup = inspect(LoginKeyBackup);
    return backup.held == Held::Key && copyKey(backup.key, buffer);
}

bool ZRMStatusManager::saveLoginKey(std::string_view key) {
    // The backup keeps the first key saved; a backup that holds none is replaced, one that cannot be read is not.
    const bool hasBackup = inspect(LoginKeyBackup).held != Held::Nothing;
    return (hasBackup || writeKey(LoginKeyBackup, key)) && writeKey(LoginKey, key);
}

bool ZRMStatusManager::removeLoginKey() {
    return removeKey(LoginKeyBackup) && removeKey(LoginKey);
}
