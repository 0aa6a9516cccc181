#pragma once

#include "api/Json.h"
#include "api/ZRMAPIResultType.h"
#include "battle/rules/BattleCodes.h"

class ZRMAPIError;
class ZRMAPIRequest;
class ZRMBattleHoleData;
class ZRMBattlePlayer;
class ZRMToolData;

/// Hears everything that happens in a battle, offline and online.
class ZRMBattleManagerDelegate {
public:
    virtual ~ZRMBattleManagerDelegate() = default;

    /// A knife went in, perhaps into the pirate's hole.
    virtual void didStabbedHoleSomeoneSuccess(ZRMBattleHoleData*, ZRMSTABBOUNS) {}
    /// The hole is null when there is none with that index.
    virtual void didStabbedHoleSomeoneFaild(ZRMBattleHoleData*, ZRMBattlePlayer*, ZRMSTABRESULT) {}
    /// Refusals too; only with one of those can the tool be null.
    virtual void didUseSkill(ZRMBattlePlayer*, ZRMToolData*, ZRMSKILLSOCKET, ZRMSKILLRESULT) {}
    /// A skill ends as its user's next turn begins.
    virtual void didUseSkillEnd(ZRMBattlePlayer*, ZRMSKILLSOCKET) {}
    virtual void coundDownChangeValue(int /*value*/) {}
    /// There is no previous player in the first turn.
    virtual void didChangeTurn(ZRMBattlePlayer* /*previous*/, ZRMBattlePlayer* /*next*/) {}
    /// Online only: the time that the new turn may take.
    virtual void didChangeTimer(int /*seconds*/, char /*flag*/) {}
    /// The delta that was asked for, also when the STR stopped at a bound.
    virtual void didChangeSTR(ZRMBattlePlayer*, int /*delta*/, ZRMCHANGESTRTYPE) {}
    /// The time spent in the turn. Neither engine sends it.
    virtual void didChangeProcessTime(float /*seconds*/) {}
    virtual void didRefreshForContinue() {}
};

/// Hears how the server calls at the start and the end of a battle went.
class ZRMBattleManagerAPIDelegate {
public:
    virtual ~ZRMBattleManagerAPIDelegate() = default;

    /// With `OK` the battle is built. A refusal comes with an error whose message is the server's reason.
    virtual void didEndBattleRegist(ZRMAPIRequest*, ZRMAPIError*, const Json& /*root*/, ZRMAPIResultType) {}
    /// With `OK` the rewards are stored. The loading overlay is the listener's to hide after `OK` and `Refused`.
    virtual void didEndBattleEnded(ZRMAPIRequest*, ZRMAPIError*, const Json& /*root*/, ZRMAPIResultType) {}
};
