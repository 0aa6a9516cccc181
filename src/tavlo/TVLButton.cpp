/*
 * Registers the button for touches on entering and removes it on leaving. The priority is read on
 * entering, so a later change waits for the next entry.
 */
#include "tavlo/TVLButton.h"

#include "engine/scene/Director.h"

namespace Tavlo {

void TVLButton::onEnter() {
    TVLButtonBase::onEnter();
    Director::shared().touches().add(this, m_priority, true);
}

void TVLButton::onExit() {
    Director::shared().touches().remove(this);
    TVLButtonBase::onExit();
}

} // namespace Tavlo
