#pragma once

#include <string>
#include <vector>

#include "battle/ZRMBattleHoleData.h"
#include "battle/rules/Fighter.h"
#include "data/ZRMToolData.h"

class ZRMBattlePlayer;

/// The battle as a player sees it: everything a player does goes through here.
class ZRMBattlePlayerDelegate {
public:
    virtual ~ZRMBattlePlayerDelegate() = default;

    virtual const Array<ZRMBattleHoleData>& getHolesToPlayer() const = 0;
    /// A `turnStab` is the player's move: it has to be the player's turn, and ends it. With `forceTool` the hole
    /// yields bread.
    virtual ZRMSTABRESULT stab(int hole, ZRMBattlePlayer* player, bool useSTR, bool turnStab, bool forceTool) = 0;
    virtual void pass(ZRMBattlePlayer* player) = 0;
    virtual ZRMSKILLRESULT skill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket) = 0;
    virtual void didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) = 0;
};

/// One of the two to four players of a battle. Number, STR and the marks of skills are those of `rules::Fighter`.
class ZRMBattlePlayer : public Object, public rules::Fighter {
public:
    /// The player's turn begins, and ends.
    virtual void start() {}
    virtual void stop() {}
    /// Unless forced, refuses to take more than the player has. The delegate hears the whole delta, also when the STR
    /// stops at a bound.
    virtual bool changeSTR(int delta, bool force, ZRMCHANGESTRTYPE type);
    /// The player's next turn begins, so the tool in use is put away.
    virtual void clearTool() {}
    virtual ZRMToolData* getBattleTool(ZRMSKILLSOCKET) const { return nullptr; }

    void setDelegate(ZRMBattlePlayerDelegate* battle) { delegate = battle; }
    /// The barrel of its battle; empty outside one.
    rules::Holes getHoles() const;

    std::string name;
    int rate = 0;        ///< online only
    int userId = 0;      ///< online only
    int turnOrder = 0;   ///< from 0
    bool remote = false; ///< the online server decides this player's steps
    ZRMBattlePlayerDelegate* delegate = nullptr;
    std::vector<int> usedSkillTools; ///< ids of the tools whose effect lasts

protected:
    ZRMBattlePlayer(ZRMPLAYER number, std::string shownName) : name(std::move(shownName)) { playerNo = number; }
};
