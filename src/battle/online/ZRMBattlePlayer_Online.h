#pragma once

#include "battle/ZRMBattlePlayer.h"

/// Somebody else in an online battle. Every step of theirs, and their STR, comes from the server.
class ZRMBattlePlayer_Online : public ZRMBattlePlayer {
public:
    static ZRMBattlePlayer_Online* create(ZRMPLAYER number, const std::string& name) {
        return make<ZRMBattlePlayer_Online>(number, name);
    }
    ZRMBattlePlayer_Online(ZRMPLAYER number, const std::string& shownName) : ZRMBattlePlayer(number, shownName) {
        remote = true;
    }

    bool changeSTR(int, bool, ZRMCHANGESTRTYPE) override { return true; }
};
