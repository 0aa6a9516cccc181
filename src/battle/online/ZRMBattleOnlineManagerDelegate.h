#pragma once

#include "api/Json.h"
#include "api/ZRMAPIResultType.h"

class ZRMAPIError;
class ZRMAPIRequest;
class ZRMStageData;

/// The client's own error codes. Every other code is the socket's or the server's.
enum ZRMOnlineBattleErrorCode {
    ZRMOnlineBattleErrorClosed = 1, ///< what the player is told when the server hangs up
    ZRMOnlineBattleErrorTimeOut = 900100,
};

/// Hears about the room and the connection of an online battle: the hub while waiting, then the battle scene.
class ZRMBattleOnlineManagerDelegate {
public:
    virtual ~ZRMBattleOnlineManagerDelegate() = default;

    virtual void didSockRecvMemberChange() {}
    /// Never sent: the stage data says as much.
    virtual void didSockRecvMemberComp() {}
    /// The barrel and the turn order are there, and the count-down is about to begin.
    virtual void didSockRecvStageDataComp(ZRMStageData*) {}
    /// There is no room for the player.
    virtual void didSockRecvMax() {}
    virtual void didSockClose(bool /*byClient*/) {}
    /// The client closes the socket next.
    virtual void didSockError(int /*code*/) {}
    /// A call to the game server went wrong, and the loading overlay is hidden. The request can be sent again.
    virtual void didOnlineAPIError(ZRMAPIRequest*, ZRMAPIError*, const Json& /*root*/, ZRMAPIResultType) {}
};
