/*
 * Passes the hard keys on to the delegate, one method for each kind of key, with a null check
 * because a listener is optional.
 */
#include "tavlo/TVLAndroid.h"

#include "engine/core/Singleton.h"

namespace Tavlo {

TVLAndroid* TVLAndroid::sharedAndroid() {
    return engine::Singleton<TVLAndroid>::get();
}

void TVLAndroid::end() {
    engine::Singleton<TVLAndroid>::purge();
}

void TVLAndroid::onBack() {
    if (m_delegate) m_delegate->onAndroidHardBack();
}

void TVLAndroid::onMenu() {
    if (m_delegate) m_delegate->onAndroidHardMenu();
}

void TVLAndroid::onButton(int keyCode) {
    if (m_delegate) m_delegate->onAndroidHardButton(keyCode);
}

} // namespace Tavlo
