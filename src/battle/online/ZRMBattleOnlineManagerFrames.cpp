// What each frame of the battle server does. A frame that cannot be read is ignored, but for the result, which ends the
// battle all the same; of one that can, whatever makes sense is applied.

#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle/online/ZRMBattlePlayer_Online.h"
#include "battle/rules/Frames.h"
#include "battle/rules/SkillRules.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"

namespace {

// The same skill can have different causes for its user and its targets. When player 7 attacks
// player 9, the change for 9 is Attack and the one for 7 is SkillCost.
ZRMCHANGESTRTYPE causeOf(ZRMSkillType skill, bool isUser) {
    if (skill == ZRMSkillType::STRAttack && !isUser) return ZRMCHANGESTRTYPE::Attack;
    if (skill == ZRMSkillType::Recovery && isUser) return ZRMCHANGESTRTYPE::Recovery;
    return ZRMCHANGESTRTYPE::SkillCost;
}

bool hasLevelRecord(const frames::Tool& tool) {
    return ZRMToolManager::sharedManager()->getMasterLevelData(tool.id, tool.level) != nullptr;
}

/// The turn order names who goes first, second and third; whoever is left follows in the order of the list.
constexpr std::size_t OrderedPlaces = rules::MostPlayers - 1;

} // namespace

// Frame is deduced from the handler's parameter, so the handler that is passed also picks the
// decoder. A frame of another command and a damaged one both give false, which is why onMessage
// looks at the command itself for the result.
template <class Frame>
bool ZRMBattleOnlineManager::receive(std::string_view bytes, void (ZRMBattleOnlineManager::*handler)(const Frame&)) {
    const std::optional<Frame> frame = frames::decode<Frame>(bytes);
    if (frame) (this->*handler)(*frame);
    return frame.has_value();
}

// Offers the bytes to each decoder in turn. A frame that none of them accepts changes nothing,
// apart from the result's special case.
void ZRMBattleOnlineManager::onMessage(WebSocket*, std::string_view bytes) {
    receive(bytes, &ZRMBattleOnlineManager::recvMemberOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvNewMemberOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvLeaverMemberOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvHoleDataOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvTurnDataOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvCountDownOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvChangeTurnOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvStabOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvSkillOnline);
    // Whatever its list says, the battle is over, and the socket is not to be left open.
    if (!receive(bytes, &ZRMBattleOnlineManager::recvResultOnline) && bytes.starts_with(frames::Result::Command))
        closeSocket();
    receive(bytes, &ZRMBattleOnlineManager::recvMaxOnline);
    receive(bytes, &ZRMBattleOnlineManager::recvErrorOnline);
}

// The waiting room

void ZRMBattleOnlineManager::recvMemberOnline(const frames::Members& frame) {
    const int ownId = ZRMStatusManager::sharedManager()->getID();
    for (const frames::Member& member : frame.members) addMember(member, member.userId == ownId);
    if (m_onlineDelegate) m_onlineDelegate->didSockRecvMemberChange();
}

void ZRMBattleOnlineManager::recvNewMemberOnline(const frames::Joined& frame) {
    addMember(frame, false);
    if (m_onlineDelegate) m_onlineDelegate->didSockRecvMemberChange();
}

void ZRMBattleOnlineManager::addMember(const frames::Member& member, bool isSelf) {
    // The next free place: with two in the room, the newcomer is number 3. This relies on
    // recvLeaverMemberOnline closing the gaps.
    const ZRMPLAYER number = getPlayerCount() + 1;
    ZRMBattlePlayer* player = nullptr;
    if (isSelf) {
        auto* self = ZRMBattlePlayer_Self::create(number, member.name);
        // Just the local player's sockets are filled here. The tools of the others become known
        // from their skill frames, which carry id and level.
        self->equipReadyTools();
        player = self;
    } else {
        player = ZRMBattlePlayer_Online::create(number, member.name);
    }
    player->userId = member.userId;
    player->str = player->strMax = member.str;
    player->rate = member.rate;
    // The constructor of ZRMBattlePlayer_Online has set this already; the line is needed for the
    // local player, whose STR is the server's business too.
    player->remote = true;
    addPlayer(player);
}

// Everyone behind the leaver moves up a place: when number 2 of four leaves, 3 and 4 become 2 and
// 3. An unknown id removes nobody, but the listener is still told.
void ZRMBattleOnlineManager::recvLeaverMemberOnline(const frames::Left& frame) {
    const auto leaver = std::ranges::find(m_players, frame.userId, &ZRMBattlePlayer::userId);
    if (leaver != m_players.end())
        for (auto later = m_players.erase(leaver); later != m_players.end(); ++later) --(*later)->playerNo;
    if (m_onlineDelegate) m_onlineDelegate->didSockRecvMemberChange();
}

// The start

void ZRMBattleOnlineManager::recvHoleDataOnline(const frames::Barrel& frame) {
    // Compares with the room that is left, so a huge count cannot overflow a sum. With 100 holes
    // present, up to 8092 more are accepted; a count outside the range adds none, while the KP
    // still goes into the pot.
    if (frame.holeCount >= 0 && frame.holeCount <= rules::MostHoles - getHoleNum()) addHoles(frame.holeCount);
    addKP(frame.kp);
}

void ZRMBattleOnlineManager::recvTurnDataOnline(const frames::TurnOrder& frame) {
    m_hitAreaRange = rules::WholeBarrel;
    // Swaps each named player into place. From A B C D and the order C, A, D, the list becomes C B
    // A D, then C A B D, then C A D B, and B is left for last. An id that matches nobody leaves
    // its place as it is, and the minimum keeps a smaller room within the list.
    for (std::size_t place = 0; place < std::min(m_players.size(), OrderedPlaces); ++place)
        for (std::size_t later = place + 1; later < m_players.size(); ++later)
            if (m_players[later]->userId == frame.userIds[place]) std::swap(m_players[place], m_players[later]);
    numberTurnOrder();
    setPlayInfo(ZRMPLAYINFO::CountingDown);
    // The first ping after this tells the server that the battle is on the screen, so the pings start anew: a screen
    // that is slow to come has five seconds before one goes out by itself.
    pingFromNow();
    if (m_onlineDelegate) m_onlineDelegate->didSockRecvStageDataComp(m_stage);
}

void ZRMBattleOnlineManager::recvCountDownOnline(const frames::CountDown& frame) {
    if (m_delegate) m_delegate->coundDownChangeValue(frame.value);
}

// The turns

void ZRMBattleOnlineManager::recvChangeTurnOnline(const frames::Turn& frame) {
    ZRMBattlePlayer* next = getPlayerZorumaID(frame.userId);
    // Nobody has the turn before the first of these frames, so this is where the count-down gives
    // way to play.
    if (!getPlayerTurn()) setPlayInfo(ZRMPLAYINFO::Playing);
    if (!next) return handTurnToNobody(); // of someone who has left, say: the last turn is over all the same
    // The recovery is passed as a callback, so handTurnTo chooses the moment within the change of
    // turn at which it is applied.
    handTurnTo(next,
               [&] { changeOnlineStr(next, frame.recovery.str, frame.recovery.delta, ZRMCHANGESTRTYPE::TurnStart); });
    if (m_delegate) m_delegate->didChangeTimer(frame.seconds, frame.timerFlag);
}

void ZRMBattleOnlineManager::recvStabOnline(const frames::StabOutcome& frame) {
    ZRMBattleHoleData* hole = getHole(frame.hole);
    ZRMBattlePlayer* player = getPlayerZorumaID(frame.userId);
    const bool isHit = frame.result == ZRMSTABRESULT::Hit;
    if (!player) return;

    // The cost is taken over before the other checks, so the STR stays in step with the server
    // even when the stab failed or no screen is listening.
    changeOnlineStr(player, frame.cost.str, frame.cost.delta, ZRMCHANGESTRTYPE::Stab);
    // A hole is required just where a knife goes in. A failed stab is passed on even if its hole
    // is null.
    if (!m_delegate || (!hole && (isHit || frame.wentIn()))) return;
    if (frame.wentIn()) return applyStab(hole, player, frame);
    if (!isHit) return m_delegate->didStabbedHoleSomeoneFaild(hole, player, frame.result);

    // The barrel frame brought a number of holes and no contents, so the pirate's place becomes
    // known here.
    hole->holeType = ZRMHoleType::Pirate;
    hole->putKnife(player->playerNo);
    markHit(player);
    m_delegate->didStabbedHoleSomeoneSuccess(hole, ZRMSTABBOUNS::None);
}

// Needs a hole and a delegate, both checked by recvStabOnline. The contents come from the frame,
// as the hole had none of its own before. StabbedInLoop leaves loopStab on, while Stabbed ends the
// loop.
void ZRMBattleOnlineManager::applyStab(ZRMBattleHoleData* hole, ZRMBattlePlayer* player,
                                       const frames::StabOutcome& frame) {
    if (frame.result == ZRMSTABRESULT::Stabbed) player->loopStab = false;
    hole->holeType = ZRMHoleType::Plain;
    hole->putKnife(player->playerNo);
    if (frame.kp != 0) {
        hole->putKP(frame.kp);
        addKP(frame.kp);
    }
    if (frame.tool.id != 0) {
        hole->putTool(frame.tool.id, frame.tool.level);
        addTool(ZRMToolData::create(frame.tool.id, frame.tool.level));
    }

    const bool ownsRow = frame.bonus == ZRMSTABBOUNS::Row;
    m_delegate->didStabbedHoleSomeoneSuccess(hole, ownsRow ? ZRMSTABBOUNS::Row : ZRMSTABBOUNS::None);
    // Comes after the hole has been announced, so the listener hears of the stab before the gain
    // it brought.
    if (ownsRow) changeOnlineStr(player, frame.bonusGain.str, frame.bonusGain.delta, ZRMCHANGESTRTYPE::RowBonus);
    if (player->extraStabCount > 0) --player->extraStabCount;
}

void ZRMBattleOnlineManager::recvSkillOnline(const frames::SkillOutcome& frame) {
    ZRMBattlePlayer* user = getPlayerZorumaID(frame.userId);
    // A refused skill changes nothing here. A tool without a level record in the local master data
    // is skipped too, since its skill is worked out from that tool and not from the frame.
    if (frame.result != ZRMSKILLRESULT::Used || !user || !hasLevelRecord(frame.tool)) return;
    ZRMToolData* tool = ZRMToolData::create(frame.tool.id, frame.tool.level);
    const rules::Skill skill = ZRMBattlePlayerUtils::skillOf(tool);

    user->activeSkillSocket = frame.socket;
    for (const auto& [userId, change] : frame.targets)
        changeOnlineStr(getPlayerZorumaID(userId), change.str, change.delta,
                        causeOf(skill.type, userId == frame.userId));
    markSkill(user, tool, skill);
    rules::armUser(*user, skill);
    applySkillOutcome(user, skill, frame);

    // The listener gets the tool in the user's own socket if there is one, and otherwise the one
    // built from the frame, as for a friend's tool.
    ZRMToolData* ownTool = frame.socket == ZRMSKILLSOCKET::Friend ? nullptr : user->getBattleTool(frame.socket);
    delegateUseSkill(user, ownTool ? ownTool : tool, frame.socket, ZRMSKILLRESULT::Used);
}

/// The part of a skill that the server has decided.
void ZRMBattleOnlineManager::applySkillOutcome(ZRMBattlePlayer* user, const rules::Skill& skill,
                                               const frames::SkillOutcome& frame) {
    if (skill.type == ZRMSkillType::HitSearch && user == getPlayerSelf()) narrowHitArea(frame.value, skill.percent());
    // Passes the current str back in, so the total stays and just the gain is announced.
    if (skill.type == ZRMSkillType::Pass) changeOnlineStr(user, user->str, frame.value, ZRMCHANGESTRTYPE::Pass);
    if (skill.type == ZRMSkillType::ZorumaMove && frame.value > 0) payZorumaMove(frame.value);
    if (skill.type == ZRMSkillType::KnifeTakeOut)
        for (int index = 0; index < getHoleNum(); ++index)
            if (frame.pulledKnives.contains(index)) getHole(index)->pullKnife();
}

/// A hint never widens, but one as wide as the barrel takes it away.
void ZRMBattleOnlineManager::narrowHitArea(int position, float range) {
    // With a range of 30 showing, 20 replaces both range and position, and 40 is ignored.
    // WholeBarrel resets the range but not the position, after which the next narrower hint counts
    // again.
    if (range < m_hitAreaRange) m_hitAreaPos = position;
    if (range < m_hitAreaRange || range >= rules::WholeBarrel) m_hitAreaRange = range;
}

// The end

void ZRMBattleOnlineManager::recvResultOnline(const frames::Result& frame) {
    if (frame.toolsFlag == frames::Result::WithTools) {
        // The server's list replaces the tools gathered stab by stab; without clearing, they would
        // be counted twice.
        m_toolsWon.clear();
        for (const frames::Tool& tool : frame.tools) addTool(ZRMToolData::create(tool.id, tool.level));
    }
    closeSocket();
}

void ZRMBattleOnlineManager::recvMaxOnline(const frames::Full&) {
    // Told before the close, so the listener knows the reason by the time didSockClose arrives.
    if (m_onlineDelegate) m_onlineDelegate->didSockRecvMax();
    closeSocket();
}

void ZRMBattleOnlineManager::recvErrorOnline(const frames::Error& frame) {
    fail(frame.code);
}
