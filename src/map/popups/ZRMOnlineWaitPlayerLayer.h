#pragma once

#include "tavlo/TVLView.h"

class ZRMBattlePlayer;

/// One seat of the waiting room: the name and the rate of whoever has taken it, and a mark on the player's own.
class ZRMOnlineWaitPlayerLayer : public TVLView {
public:
    enum Tag { Background = 1, Name, Rate, YouMark };

    static ZRMOnlineWaitPlayerLayer* create(const ZRMBattlePlayer* player) {
        return make<ZRMOnlineWaitPlayerLayer>(player);
    }
    bool init(const ZRMBattlePlayer* player);

    /// Null leaves the seat empty.
    void setPlayer(const ZRMBattlePlayer* player);
};
