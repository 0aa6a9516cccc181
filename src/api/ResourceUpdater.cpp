#include "api/ResourceUpdater.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "api/BuildSettings.h"
#include "api/Operations.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "tavlo/TVLPlatformUtil.h"

namespace {

constexpr float CopyPause = 0.001f; // anything shorter than a frame
constexpr const char* ServerCopySuffix = ".new";
constexpr const char* PreviousCopySuffix = ".old";

std::string cachePath(const std::string& name) {
    return TVLPlatformUtil::getWritableCachePath() + name;
}

std::optional<ResourceManifest> prepareResList(const std::string& file) {
    return ResourceManifest::parseJson(Files::read(file).value_or(""));
}

/// No resource is empty, so an empty one was lost on its way here.
bool writeFile(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = cachePath(name);
    return !bytes.empty() && Files::makeDirectories(path.parent_path()) && Files::write(path, bytes);
}

bool copyFile(const std::string& name) {
    return writeFile(name, Files::read(name).value_or(""));
}

bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(cachePath(from).c_str(), cachePath(to).c_str()) == 0;
}

bool existsFileInWritableResPath(const std::string& name) {
    return Files::exists(cachePath(name));
}

/// A cache from before the folder was noted down holds the given one if every file it keeps in the package's version
/// is the package's copy: the other folder's pictures are of another size.
bool holdsPackageCopies(const ResourceManifest& cache, const ResourceManifest& package) {
    return std::ranges::all_of(package.files, [&cache](const ResourceManifest::File& file) {
        const auto kept = std::ranges::find(cache.files, file.name, &ResourceManifest::File::name);
        if (kept == cache.files.end() || kept->version != file.version) return true;
        const auto bytes = Files::read(cachePath(file.name));
        return !bytes || bytes == Files::read(file.name);
    });
}

} // namespace

void ResourceUpdater::clear() {
    m_cycle = Cycle();
    ++m_cycleNumber;
}

void ResourceUpdater::verify() {
    clear();
    if (!readManifests()) {
        report(Event::DidEndVerifyError);
    } else if (m_cycle.cache.version < m_cycle.package.version) {
        copyFileAll();
    } else {
        getResListFromServer();
    }
}

bool ResourceUpdater::readManifests() {
    const auto package = prepareResList(m_manifestName);
    const auto cache =
        existsFileInWritableResPath(m_manifestName) ? prepareResList(cachePath(m_manifestName)) : ResourceManifest();
    // Left in place, a damaged manifest would fail every later start too; without it the next cycle copies afresh.
    if (!cache) std::remove(cachePath(m_manifestName).c_str());
    if (!package || !cache) return false;

    m_cycle.package = *package;
    m_cycle.cache = *cache;
    if (existsFileInWritableResPath(m_manifestName) && !holdsOwnFolder()) {
        // The cache was filled for the other screen density: it starts afresh, and its manifest goes first so that a
        // cycle cut off while the files are copied over leaves no manifest that vouches for them.
        std::remove(cachePath(m_manifestName).c_str());
        m_cycle.cache = ResourceManifest();
    }
    return true;
}

bool ResourceUpdater::holdsOwnFolder() {
    const std::string recordName = folderRecordOf(m_manifestName);
    if (const auto folder = Files::read(cachePath(recordName))) return *folder == m_definitionFactor;
    if (!holdsPackageCopies(m_cycle.cache, m_cycle.package)) return false;
    writeFile(recordName, m_definitionFactor); // unnoted, the next start merely compares again
    return true;
}

std::vector<std::string> ResourceUpdater::outdatedFiles(const ResourceManifest& source) const {
    std::vector<std::string> names;
    for (const ResourceManifest::File& file : source.files) {
        if (!m_cycle.cache.covers(file) || !existsFileInWritableResPath(file.name)) names.push_back(file.name);
    }
    return names;
}

void ResourceUpdater::copyFileAll() {
    m_cycle.copying = {outdatedFiles(m_cycle.package)};
    report(Event::WillStartCopy);
    copyFileNext();
}

void ResourceUpdater::copyFileNext() {
    if (m_cycle.copying.isOver()) return copyFileAllDidEnd();

    Scene* scene = Director::shared().runningScene();
    if (!scene || !copyFile(m_cycle.copying.next())) return report(Event::DidEndVerifyError);

    scene->run(act::sequence({act::delay(CopyPause), act::call([self = Ref(this), cycle = m_cycleNumber] {
                                  if (cycle != self->m_cycleNumber) return;
                                  ++self->m_cycle.copying.done;
                                  self->report(Event::DidCopy);
                                  self->copyFileNext();
                              })}));
}

void ResourceUpdater::copyFileAllDidEnd() {
    if (!writeFile(folderRecordOf(m_manifestName), m_definitionFactor) || !copyFile(m_manifestName))
        return report(Event::DidEndVerifyError);

    m_cycle.cache = m_cycle.package;
    getResListFromServer();
    report(Event::DidEndCopy);
}

void ResourceUpdater::getResListFromServer() {
    loadFile(m_manifestName, &ResourceUpdater::resListDidArrive);
}

void ResourceUpdater::resListDidArrive(const HttpResponse& response) {
    // Without its resource server the game still runs, on what the cache holds.
    if (response.status != HttpResponse::Ok) return report(Event::DidEndVerify);
    if (!writeFile(m_manifestName + ServerCopySuffix, response.body)) return stopAtLoadError();

    const auto server = ResourceManifest::parseJson(response.body);
    if (!server) {
        report(Event::DidEndVerifyError);
    } else if (m_cycle.cache.version < server->version) {
        loadFileAll(*server);
    } else {
        report(Event::DidEndVerify);
    }
}

void ResourceUpdater::loadFileAll(const ResourceManifest& server) {
    m_cycle.loading = {outdatedFiles(server)};
    if (!m_cycle.loading.isOver()) report(Event::WillStartLoad);
    loadFileNext();
}

void ResourceUpdater::loadFileNext() {
    if (m_cycle.loading.isOver()) return loadFileAllDidEnd();
    loadFile(m_cycle.loading.next(), &ResourceUpdater::loadFileCompleted);
}

void ResourceUpdater::loadFileCompleted(const HttpResponse& response) {
    if (response.status != HttpResponse::Ok || !writeFile(m_cycle.loading.next(), response.body))
        return stopAtLoadError();

    ++m_cycle.loading.done;
    report(Event::DidLoad);
    loadFileNext();
}

void ResourceUpdater::loadFileAllDidEnd() {
    const bool madeWay =
        !existsFileInWritableResPath(m_manifestName) || renameFile(m_manifestName, m_manifestName + PreviousCopySuffix);
    if (!madeWay || !renameFile(m_manifestName + ServerCopySuffix, m_manifestName))
        return report(Event::DidEndVerifyError);

    report(Event::DidEndLoad);
    report(Event::DidEndVerify);
}

void ResourceUpdater::loadFile(const std::string& name, void (ResourceUpdater::*completed)(const HttpResponse&)) {
    HttpRequest request{
        .url = fmt::format("{}qvt/{}/{}", BuildSettings::current().resourceUrl, m_definitionFactor, name),
        .headers = {fmt::format("UserAgent: {}", api::ClientId)}, // the resource server knows it without the hyphen
    };
    HttpClient::shared().send(std::move(request),
                              [self = Ref(this), cycle = m_cycleNumber, completed](const auto& response) {
                                  if (cycle == self->m_cycleNumber) std::invoke(completed, *self, response);
                              });
}

void ResourceUpdater::stopAtLoadError() {
    m_cycle.awaitsResume = true;
    report(Event::DidLoadError);
}

void ResourceUpdater::resumeLoad() {
    if (!std::exchange(m_cycle.awaitsResume, false)) return;

    report(Event::WillStartLoad);
    if (m_cycle.loading.names.empty()) return getResListFromServer(); // it was the manifest that failed
    if (m_cycle.loading.done > 0) report(Event::DidLoad);
    loadFileNext();
}
