/*
 * Turns names into absolute paths by trying the search directories and then the package root, and
 * remembers what it finds. Reading and existence checks go through that lookup, while writing
 * takes the path as given. The directories and remembered paths are shared state without a lock.
 * Setting the directories resets the search paths, so it has to come before setSearchPaths.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <unordered_map>

namespace engine {
namespace {

std::string packageDirectory;
std::string writableDirectory;
std::vector<std::string> directoriesToSearch;
// Holds only hits. A name that was not found is searched for again, so a file that appears later
// is noticed.
std::unordered_map<std::string, std::string> foundPaths;

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

std::string asDirectory(const std::string& path) {
    // An empty path stays empty and does not become "/", so an empty search path means the package
    // root.
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void Files::setDirectories(const std::string& package, const std::string& writable) {
    packageDirectory = asDirectory(std::filesystem::absolute(package));
    writableDirectory = asDirectory(std::filesystem::absolute(writable));
    setSearchPaths({});
}

const std::string& Files::packagePath() {
    return packageDirectory;
}

const std::string& Files::writablePath() {
    return writableDirectory;
}

std::string Files::programDirectory() {
    std::error_code error;
    return asDirectory(std::filesystem::read_symlink("/proc/self/exe", error).parent_path());
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    // Built aside, so that the list given out by searchPaths() can itself be passed in.
    std::vector<std::string> directories;
    for (const std::string& path : paths) directories.push_back(asDirectory(path));
    directoriesToSearch = std::move(directories);
    // An earlier hit might now be hidden by a file in a directory that comes first.
    foundPaths.clear();
}

const std::vector<std::string>& Files::searchPaths() {
    return directoriesToSearch;
}

std::string Files::fullPath(const std::string& name) {
    if (isAbsolute(name)) return name;
    if (const auto known = foundPaths.find(name); known != foundPaths.end()) return known->second;

    for (const std::string& directory : directoriesToSearch) {
        // With the package at "/game/", the search path "hd/" and the name "a.png" give
        // "/game/hd/a.png".
        const std::string path = (isAbsolute(directory) ? directory : packageDirectory + directory) + name;
        if (isFile(path)) return foundPaths[name] = path;
    }
    if (isFile(packageDirectory + name)) return foundPaths[name] = packageDirectory + name;
    return name;
}

bool Files::exists(const std::string& name) {
    const std::string path = fullPath(name);
    // A path that is still relative was found nowhere; testing it would look in the current
    // working directory.
    return isAbsolute(path) && isFile(path);
}

std::optional<std::string> Files::read(const std::string& name) {
    const std::string path = fullPath(name);
    // The "e" closes the file in any program started from this process.
    std::FILE* file = isAbsolute(path) ? std::fopen(path.c_str(), "rbe") : nullptr;
    if (!file) return std::nullopt;

    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
    // fread returns 0 both at the end and on an error, so the two are told apart here, before the
    // file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes, Access access) {
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str()); // one left by a crash would keep its old permissions
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    // O_EXCL makes the call fail if the name exists again, so the file is always new and has the
    // mode asked for, less the umask.
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;

    // Owner-only files are the account and its purchases, which must outlast a power cut too.
    const bool written = writeAll(file, bytes) && (access != Access::OwnerOnly || fsync(file) == 0);
    // The file is closed even when writing failed, and renamed only after everything succeeded.
    // Any failure falls through to remove the temporary file and leaves the old one untouched.
    if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool Files::makeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a directory that already exists, so the result is asked
    // for separately.
    return std::filesystem::is_directory(path, error);
}

} // namespace engine
