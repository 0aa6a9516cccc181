#pragma once

#include "tavlo/TVLView.h"

/// The title of the boss's turns, at the upper right of a boss battle. The number under it belongs to the overlay,
/// which flies it out over the barrel each time it falls; this layer only keeps the count.
class ZRMBattleBossTurnCountLayer : public TVLView {
public:
    enum Tag { Title = 1, Count };

    static ZRMBattleBossTurnCountLayer* create(int turns) { return make<ZRMBattleBossTurnCountLayer>(turns); }
    bool init(int turns);

    void setTurn(int turns);
    // Both give the new count.
    int incrementTurn();
    int decrementTurn();
    /// Writes the count into a label with the tag `Count`, if one has been added.
    void updateTurn();

private:
    int m_bossTurnCount = 0;
};
