#pragma once

#include <map>

#include "battle/rules/Frames.h"
#include "battle/rules/Skill.h"
#include "server/accounts/Belongings.h"
#include "server/net/BattleSocket.h"
#include "server/world/Text.h"

namespace server {

/// One player of an online battle: a person with an account and a socket, or a computer rival with neither.
struct Seat : rules::Fighter {
    int userId = 0; ///< a person's is the id of the account
    Text name;
    int rate = 0;
    std::map<ZRMSKILLSOCKET, OwnedTool> tools;
    rules::Skill activeSkill;
    bool hasUsedItem = false;

    bool isRival = false;
    BattleSocket* socket = nullptr;
    Language language = Language::Japanese;
    bool showsBattle = false; ///< the game has said that the battle is on its screen
    int timeOutsInARow = 0;

    bool isConnected() const { return socket != nullptr; }
    bool hasLeft() const { return !isRival && !socket; }

    void send(const auto& frame) const {
        if (socket) socket->send(frames::encode(frame));
    }
};

} // namespace server
