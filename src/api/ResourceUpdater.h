#pragma once

#include <string>
#include <vector>

#include "api/ResourceManifest.h"
#include "engine/net/HttpClient.h"
#include "tavlo/Prelude.h"

/// Keeps one set of files in the resource cache up to date; the body of the two resource managers.
///
/// A cycle first copies what is newer in the package, one file a frame so that the screen keeps drawing, and then
/// downloads what is newer on the resource server. Either phase replaces the cache's manifest last, so a cycle that
/// is cut off anywhere is simply done again at the next start. The cache notes which resolution folder it was filled
/// for, and a start in the other one fills it afresh from that folder.
class ResourceUpdater : public Object {
public:
    /// The resolution folder, "hd" or "half".
    std::string getDefinitionFactor() const { return m_definitionFactor; }
    void setDefinitionFactor(std::string folder) { m_definitionFactor = std::move(folder); }
    /// The cache's note, beside the manifest of that name, of the folder its files were filled from.
    static std::string folderRecordOf(const std::string& manifestName) { return manifestName + ".set"; }

    /// Starts a cycle, abandoning any that is under way.
    void verify();
    /// After a load error, goes on with the download that failed.
    void resumeLoad();
    void clear();

    int getCopyNum() const { return m_cycle.copying.total(); }
    int getCopyNumCurrent() const { return m_cycle.copying.done; }
    int getLoadNum() const { return m_cycle.loading.total(); }
    int getLoadNumCurrent() const { return m_cycle.loading.done; }

    /// Nothing else writes to the cache, so both are always granted.
    bool lockStart() { return true; }
    bool lockEnd() { return true; }

protected:
    enum class Event {
        WillStartCopy,
        DidCopy,
        DidEndCopy,
        WillStartLoad,
        DidLoad,
        DidLoadError,
        DidEndLoad,
        DidEndVerify,
        DidEndVerifyError,
    };

    explicit ResourceUpdater(std::string manifestName) : m_manifestName(std::move(manifestName)) {}

    virtual void report(Event event) = 0;

private:
    struct Phase {
        std::vector<std::string> names;
        int done = 0;

        int total() const { return static_cast<int>(names.size()); }
        bool isOver() const { return done >= total(); }
        const std::string& next() const { return names[static_cast<std::size_t>(done)]; }
    };

    struct Cycle {
        ResourceManifest package;
        ResourceManifest cache;
        Phase copying;
        Phase loading;
        bool awaitsResume = false;
    };

    bool readManifests();
    /// Whether the cache holds the files of this resolution folder, as it noted when it was filled; a cache from before
    /// it took notes is compared with the package once, and noted.
    bool holdsOwnFolder();
    /// The files of a manifest that the cache lacks or holds in an older version.
    std::vector<std::string> outdatedFiles(const ResourceManifest& source) const;

    void copyFileAll();
    void copyFileNext();
    void copyFileAllDidEnd();

    void getResListFromServer();
    void resListDidArrive(const HttpResponse& response);
    void loadFileAll(const ResourceManifest& server);
    void loadFileNext();
    void loadFileCompleted(const HttpResponse& response);
    void loadFileAllDidEnd();
    void loadFile(const std::string& name, void (ResourceUpdater::*completed)(const HttpResponse&));
    void stopAtLoadError();

    std::string m_manifestName;
    std::string m_definitionFactor;
    Cycle m_cycle;
    int m_cycleNumber = 0; ///< tells a late answer or copy step that its cycle was abandoned
};
