/*
 * Does for the English set what ZRMResourceManager does for the main one: it turns the steps of
 * the update cycle into calls on its own listener. The two managers hold separate listeners, so
 * registering with one does not bring the events of the other.
 */
#include "api/ZRMResourceManagerEnglish.h"

#include "engine/core/Singleton.h"

ZRMResourceManagerEnglish* ZRMResourceManagerEnglish::getInstance() {
    return Singleton<ZRMResourceManagerEnglish>::get();
}

void ZRMResourceManagerEnglish::report(Event event) {
    // An event that comes while no listener is set is lost.
    if (!m_delegate) return;
    switch (event) {
    case Event::WillStartCopy: return m_delegate->resourceManagerEnglishWillStartCopy(this);
    case Event::DidCopy: return m_delegate->resourceManagerEnglishDidCopy(this);
    case Event::DidEndCopy: return m_delegate->resourceManagerEnglishDidEndCopy(this);
    case Event::WillStartLoad: return m_delegate->resourceManagerEnglishWillStartLoad(this);
    case Event::DidLoad: return m_delegate->resourceManagerEnglishDidLoad(this);
    case Event::DidLoadError: return m_delegate->resourceManagerEnglishDidLoadError(this);
    case Event::DidEndLoad: return m_delegate->resourceManagerEnglishDidEndLoad(this);
    case Event::DidEndVerify: return m_delegate->resourceManagerEnglishDidEndVerify(this);
    case Event::DidEndVerifyError: return m_delegate->resourceManagerEnglishDidEndVerifyError(this);
    }
}
