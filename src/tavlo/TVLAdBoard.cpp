/*
 * Passes banner requests to the activity and keeps two flags, made and shown, that stop a repeated
 * request before it reaches the activity. Both ways of making a banner go through one gate, which
 * also records the alignment. News of a finished banner or a click goes the other way, to the
 * delegate, and is dropped while there is none.
 */
#include "tavlo/TVLAdBoard.h"

#include "engine/core/Singleton.h"
#include "tavlo/TavloActivity.h"

namespace Tavlo {

TVLAdBoard* TVLAdBoard::sharedAdBoard() {
    return engine::Singleton<TVLAdBoard>::get();
}

TVLAdBoard::TVLAdBoard() {
    // The activity may still hold the ids of an earlier board.
    setAdmobID(std::nullopt);
    setAdlantisID(std::nullopt);
}

void TVLAdBoard::end() {
    engine::Singleton<TVLAdBoard>::purge();
}

void TVLAdBoard::setAdmobID(const ServiceId& id) {
    m_admobId = id;
    callActivity("setAdMobId", m_admobId);
}

void TVLAdBoard::setAdlantisID(const ServiceId& id) {
    m_adlantisId = id;
    callActivity("setAdLtsId", m_adlantisId);
}

bool TVLAdBoard::makeAuto(const std::string& id, TVLAdBoardAlignment alignment) {
    if (!beginMaking(alignment)) return false;
    callActivity("makeAdAuto", id, static_cast<int>(alignment));
    return true;
}

bool TVLAdBoard::make(TVLAdBoardType, TVLAdBoardAlignment alignment) {
    if (!beginMaking(alignment)) return false;
    m_type = TVLAdBoardTypeAdMob;
    callActivity("makeAdMob");
    return true;
}

bool TVLAdBoard::beginMaking(TVLAdBoardAlignment alignment) {
    // The flag is set and tested in one step. The first call reads false and goes on; a second
    // reads true and leaves the alignment of the existing banner as it was.
    if (std::exchange(m_isMade, true)) return false;
    m_isShown = false;
    m_alignment = alignment;
    return true;
}

bool TVLAdBoard::show(bool animated) {
    if (std::exchange(m_isShown, true)) return false;
    callActivity("showAd", animated);
    return true;
}

bool TVLAdBoard::hide(bool animated) {
    if (!std::exchange(m_isShown, false)) return false;
    callActivity("hideAd", animated);
    return true;
}

// Clears the flags without telling the activity. The ids, the type and the alignment stay.
void TVLAdBoard::reset() {
    m_isShown = false;
    m_isMade = false;
}

void TVLAdBoard::onClickAd() {
    if (m_delegate) m_delegate->onAdBoardClicked();
}

void TVLAdBoard::didEndMakeAdBoardAuto() {
    if (m_delegate) m_delegate->onAdBoardMade();
}

} // namespace Tavlo
