/*
 * Applies STR changes and reports them to the delegate, through which a player also reaches the
 * holes of its battle.
 */
#include "battle/ZRMBattlePlayer.h"

bool ZRMBattlePlayer::changeSTR(int delta, bool force, ZRMCHANGESTRTYPE type) {
    // With 5 STR an unforced -5 passes and -6 is refused, without a report.
    if (!force && delta < -str) return false;
    addSTR(delta);
    if (delegate) delegate->didChangeSTR(this, delta, type);
    return true;
}

rules::Holes ZRMBattlePlayer::getHoles() const {
    if (!delegate) return {};
    const Array<ZRMBattleHoleData>& holes = delegate->getHolesToPlayer();
    return {holes.begin(), holes.end()};
}
