#pragma once

#include <array>

#include "battle/ZRMBattlePlayer.h"

/// The person who holds the device, with the tools chosen before the battle. The screens make its moves.
class ZRMBattlePlayer_Self : public ZRMBattlePlayer {
    using enum ZRMSKILLSOCKET;

public:
    static ZRMBattlePlayer_Self* create(ZRMPLAYER number, const std::string& name) {
        return make<ZRMBattlePlayer_Self>(number, name);
    }
    ZRMBattlePlayer_Self(ZRMPLAYER number, const std::string& shownName) : ZRMBattlePlayer(number, shownName) {}

    /// A tap on a hole: a plain stab, or the pattern of the active skill.
    ZRMSTABRESULT stab(int index);
    void pass();

    ZRMSKILLRESULT useSelfTool(ZRMToolData* tool, ZRMSKILLSOCKET socket);
    ZRMSKILLRESULT useTool(ZRMSKILLSOCKET socket) { return useSelfTool(getBattleTool(socket), socket); }
    ZRMSKILLRESULT useTool1st() { return useTool(First); }
    ZRMSKILLRESULT useTool2nd() { return useTool(Second); }
    ZRMSKILLRESULT useTool3rd() { return useTool(Third); }
    ZRMSKILLRESULT useTool4th() { return useTool(Fourth); }
    ZRMSKILLRESULT useToolUsed() { return useTool(OneTime); }
    /// A friend's tool cannot be used.
    void useToolFriend() {}

    /// Fills sockets 1 to 5 from the tool box's ready slots.
    void equipReadyTools();
    void setBattleTool1st(ZRMToolData* tool) { setBattleTool(First, tool); }
    void setBattleTool2nd(ZRMToolData* tool) { setBattleTool(Second, tool); }
    void setBattleTool3rd(ZRMToolData* tool) { setBattleTool(Third, tool); }
    void setBattleTool4th(ZRMToolData* tool) { setBattleTool(Fourth, tool); }
    void setBattleToolUsed(ZRMToolData* tool) { setBattleTool(OneTime, tool); }
    void setBattleToolFriend(ZRMToolData* tool) { setBattleTool(Friend, tool); }

    /// Null for an empty socket and for a number that is none.
    ZRMToolData* getBattleTool(ZRMSKILLSOCKET socket) const override;
    ZRMToolData* getBattleTool1st() const { return getBattleTool(First); }
    ZRMToolData* getBattleTool2nd() const { return getBattleTool(Second); }
    ZRMToolData* getBattleTool3rd() const { return getBattleTool(Third); }
    ZRMToolData* getBattleTool4th() const { return getBattleTool(Fourth); }
    ZRMToolData* getBattleToolUsed() const { return getBattleTool(OneTime); }
    /// The tool whose skill is active, if any.
    ZRMToolData* getBattleToolUsingSelf() const;

    ZRMUSEDSKILLSTAT getUsedSkillStat() const { return m_usedSkillStat; }
    void setUsedSkillStat(ZRMUSEDSKILLSTAT stat) { m_usedSkillStat = stat; }

private:
    void setBattleTool(ZRMSKILLSOCKET socket, ZRMToolData* tool);

    std::array<Ref<ZRMToolData>, static_cast<std::size_t>(Friend)> m_battleTools;
    ZRMUSEDSKILLSTAT m_usedSkillStat = ZRMUSEDSKILLSTAT::Unused;
};
