/*
 * Gives the local player its ways to stab, pass and use tools, and keeps the equipped tools by
 * socket. `equipReadyTools` fills the slots from the tool manager, and `getBattleTool` hands them
 * back when a stab needs the active skill.
 */
#include "battle/ZRMBattlePlayer_Self.h"

#include "battle/ZRMBattlePlayerUtils.h"
#include "data/ZRMToolManager.h"

namespace {

// Sockets count from 1 and the array from 0. A socket of 0 would wrap to a huge index, so it must
// not get here.
std::size_t placeOf(ZRMSKILLSOCKET socket) {
    return static_cast<std::size_t>(socket) - 1;
}

} // namespace

ZRMSTABRESULT ZRMBattlePlayer_Self::stab(int index) {
    return ZRMBattlePlayerUtils::stab(this, index);
}

void ZRMBattlePlayer_Self::pass() {
    if (delegate) delegate->pass(this);
}

ZRMSKILLRESULT ZRMBattlePlayer_Self::useSelfTool(ZRMToolData* tool, ZRMSKILLSOCKET socket) {
    return ZRMBattlePlayerUtils::useTool(this, tool, socket);
}

void ZRMBattlePlayer_Self::equipReadyTools() {
    for (int slot = 1; slot <= rules::ReadySlotCount; ++slot)
        setBattleTool(ZRMSKILLSOCKET{slot}, ZRMToolManager::sharedManager()->getReadyTool(slot));
}

void ZRMBattlePlayer_Self::setBattleTool(ZRMSKILLSOCKET socket, ZRMToolData* tool) {
    m_battleTools[placeOf(socket)] = tool;
}

ZRMToolData* ZRMBattlePlayer_Self::getBattleTool(ZRMSKILLSOCKET socket) const {
    // The range check gives null for sockets without a slot and keeps `placeOf` within the array.
    return First <= socket && socket <= Friend ? m_battleTools[placeOf(socket)].get() : nullptr;
}

ZRMToolData* ZRMBattlePlayer_Self::getBattleToolUsingSelf() const {
    return activeSkillSocket == Friend ? nullptr : getBattleTool(activeSkillSocket);
}
