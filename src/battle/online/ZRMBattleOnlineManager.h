#pragma once

#include <memory>

#include "battle/ZRMBattleManager.h"
#include "battle/online/ZRMBattleOnlineManagerDelegate.h"
#include "engine/net/WebSocket.h"

namespace frames {
struct Barrel;
struct CountDown;
struct Error;
struct Full;
struct Joined;
struct Left;
struct Member;
struct Members;
struct Result;
struct SkillOutcome;
struct StabOutcome;
struct Turn;
struct TurnOrder;
} // namespace frames

/// The engine of an online battle, which decides nothing: the local player's moves go to the battle server, and the
/// server's frames are applied to the same holes and players, and told to the same listener, as in a battle against
/// the computer. A frame that cannot be read is ignored, but for the result, which ends the battle all the same.
class ZRMBattleOnlineManager : public ZRMBattleManager, public WebSocketListener {
public:
    static ZRMBattleOnlineManager* sharedManager();
    static void purge();

    /// Registers with the game server under the loading overlay, then connects and joins a room.
    void startOnline(ZRMStageData* stage, ZRMBattleOnlineManagerDelegate* listener);
    /// Leaves without a further word to the listener.
    void stopOnline();
    void setOnlineDelegate(ZRMBattleOnlineManagerDelegate* listener) { m_onlineDelegate = listener; }
    /// Forgets the listener only if it is this one: a scene on its way out must not detach its successor.
    void cancelOnlineDelegate(const ZRMBattleOnlineManagerDelegate* listener);
    /// The battle screen has faded in. The server counts down once every game has said so with its first ping after
    /// the turn order.
    void didShowBattle();

    int getSelfRateBeforeBattle() const { return m_selfRateBeforeBattle; }
    /// The lower edge of the hit-search hint, in ten-thousandths of the barrel from its bottom.
    int getHitAreaPos() const { return m_hitAreaPos; }
    ZRMBattlePlayer* getPlayerZorumaID(int userId) const;
    /// Takes over the server's figure, and tells the listener of the change to show.
    void changeOnlineStr(ZRMBattlePlayer* player, int str, int delta, ZRMCHANGESTRTYPE type);

    void gameClean() override;
    /// The server counts down.
    void gameStartWithCount(int) override {}
    ZRMSTABRESULT stab(int hole, ZRMBattlePlayer* player, bool useSTR, bool turnStab, bool forceTool) override;
    void pass(ZRMBattlePlayer* player) override;
    ZRMSKILLRESULT skill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket) override;
    /// The server has booked the result already, so this only reloads the status and the tool box.
    void endBattleNormal(ZRMBattleManagerAPIDelegate* listener) override;

    void onOpen(WebSocket* socket) override;
    void onMessage(WebSocket* socket, std::string_view bytes) override;
    void onClose(WebSocket* socket) override;
    void onError(WebSocket* socket, WebSocketError error) override;

private:
    void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override;
    /// Each gives false for an answer that lacks what it is for.
    bool didRegistPlayer(const Json& root);
    bool didReloadStatus(const Json& root);
    bool didReloadTools(const Json& root);

    void checkSockOpened();
    void checkSockPing();
    void pingFromNow();
    void registOnline();
    void send(const std::string& frame);
    void fail(int code);
    void closeSocket();
    void stopWatching();

    // ZRMBattleOnlineManagerFrames.cpp
    /// Whether the frame was of that command and could be read.
    template <class Frame>
    bool receive(std::string_view bytes, void (ZRMBattleOnlineManager::*handler)(const Frame&));
    void recvMemberOnline(const frames::Members& frame);
    void recvNewMemberOnline(const frames::Joined& frame);
    void recvLeaverMemberOnline(const frames::Left& frame);
    void recvHoleDataOnline(const frames::Barrel& frame);
    void recvTurnDataOnline(const frames::TurnOrder& frame);
    void recvCountDownOnline(const frames::CountDown& frame);
    void recvChangeTurnOnline(const frames::Turn& frame);
    void recvStabOnline(const frames::StabOutcome& frame);
    void recvSkillOnline(const frames::SkillOutcome& frame);
    void recvResultOnline(const frames::Result& frame);
    void recvMaxOnline(const frames::Full& frame);
    void recvErrorOnline(const frames::Error& frame);
    void addMember(const frames::Member& member, bool isSelf);
    void applyStab(ZRMBattleHoleData* hole, ZRMBattlePlayer* player, const frames::StabOutcome& frame);
    void applySkillOutcome(ZRMBattlePlayer* user, const rules::Skill& skill, const frames::SkillOutcome& frame);
    void narrowHitArea(int position, float range);

    int m_selfRateBeforeBattle = 0;
    int m_hitAreaPos = 0;
    float m_hitAreaRange = rules::WholeBarrel; ///< in percent
    ZRMBattleOnlineManagerDelegate* m_onlineDelegate = nullptr;
    ZRMBattleManagerAPIDelegate* m_endListener = nullptr;
    std::unique_ptr<WebSocket> m_socket;
    bool m_wantsSeat = false; ///< false once the player has left, which may be before the registration is answered
    bool m_closedByClient = false;
};
