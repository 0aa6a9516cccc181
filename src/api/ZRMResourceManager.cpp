/*
 * Passes the steps of the update cycle on to one registered listener, handing it the manager, and
 * gives access to the shared instance.
 */
#include "api/ZRMResourceManager.h"

#include "engine/core/Singleton.h"

ZRMResourceManager* ZRMResourceManager::getInstance() {
    return Singleton<ZRMResourceManager>::get();
}

void ZRMResourceManager::report(Event event) {
    // Without a listener the event is dropped; one that registers later does not hear it.
    if (!m_delegate) return;
    // Every case returns straight from the call, so a listener may take itself off during it.
    switch (event) {
    case Event::WillStartCopy: return m_delegate->resourceManagerWillStartCopy(this);
    case Event::DidCopy: return m_delegate->resourceManagerDidCopy(this);
    case Event::DidEndCopy: return m_delegate->resourceManagerDidEndCopy(this);
    case Event::WillStartLoad: return m_delegate->resourceManagerWillStartLoad(this);
    case Event::DidLoad: return m_delegate->resourceManagerDidLoad(this);
    case Event::DidLoadError: return m_delegate->resourceManagerDidLoadError(this);
    case Event::DidEndLoad: return m_delegate->resourceManagerDidEndLoad(this);
    case Event::DidEndVerify: return m_delegate->resourceManagerDidEndVerify(this);
    case Event::DidEndVerifyError: return m_delegate->resourceManagerDidEndVerifyError(this);
    }
}
