#pragma once

#include "api/ResourceUpdater.h"

class ZRMResourceManager;

class ZRMResourceManagerDelegate {
public:
    virtual ~ZRMResourceManagerDelegate() = default;

    virtual void resourceManagerWillStartCopy(ZRMResourceManager*) {}
    virtual void resourceManagerDidCopy(ZRMResourceManager*) {}
    virtual void resourceManagerDidEndCopy(ZRMResourceManager*) {}
    /// Also at every `resumeLoad`.
    virtual void resourceManagerWillStartLoad(ZRMResourceManager*) {}
    virtual void resourceManagerDidLoad(ZRMResourceManager*) {}
    /// A download failed or could not be stored; the cycle waits for `resumeLoad`.
    virtual void resourceManagerDidLoadError(ZRMResourceManager*) {}
    virtual void resourceManagerDidEndLoad(ZRMResourceManager*) {}
    /// The cycle has ended: the cache is current, or the resource server cannot be reached.
    virtual void resourceManagerDidEndVerify(ZRMResourceManager*) {}
    /// The cycle has ended on a bad manifest or a file that could not be copied.
    virtual void resourceManagerDidEndVerifyError(ZRMResourceManager*) {}
};

/// Updates the main set of resources, which "res.json" lists.
class ZRMResourceManager : public ResourceUpdater {
public:
    static ZRMResourceManager* getInstance();

    ZRMResourceManager() : ResourceUpdater("res.json") {}

    /// The manager outlives every scene: a listener takes itself off before it is destroyed.
    void setDelegate(ZRMResourceManagerDelegate* listener) { m_delegate = listener; }
    ZRMResourceManagerDelegate* getDelegate() const { return m_delegate; }

private:
    void report(Event event) override;

    ZRMResourceManagerDelegate* m_delegate = nullptr;
};
