#pragma once

#include "api/ResourceUpdater.h"

class ZRMResourceManagerEnglish;

/// Each is called where its namesake in ZRMResourceManagerDelegate is.
class ZRMResourceManagerEnglishDelegate {
public:
    virtual ~ZRMResourceManagerEnglishDelegate() = default;

    virtual void resourceManagerEnglishWillStartCopy(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidCopy(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidEndCopy(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishWillStartLoad(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidLoad(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidLoadError(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidEndLoad(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidEndVerify(ZRMResourceManagerEnglish*) {}
    virtual void resourceManagerEnglishDidEndVerifyError(ZRMResourceManagerEnglish*) {}
};

/// Updates the English set of resources, which "res_en.json" lists. It shares its directory with the main set.
class ZRMResourceManagerEnglish : public ResourceUpdater {
public:
    static ZRMResourceManagerEnglish* getInstance();

    ZRMResourceManagerEnglish() : ResourceUpdater("res_en.json") {}

    /// The manager outlives every scene: a listener takes itself off before it is destroyed.
    void setDelegate(ZRMResourceManagerEnglishDelegate* listener) { m_delegate = listener; }
    ZRMResourceManagerEnglishDelegate* getDelegate() const { return m_delegate; }

private:
    void report(Event event) override;

    ZRMResourceManagerEnglishDelegate* m_delegate = nullptr;
};
