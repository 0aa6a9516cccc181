#pragma once

#include "app/ui/Widgets.h"
#include "battle/ZRMBattlePlayer.h"

/// One player's pennant at the top of a battle, with the place in the turn order and the nickname or a face. It hangs
/// lower and brighter during that player's turn. It holds on to its player, who may leave an online battle.
class PlayerPanel : public TVLView {
public:
    enum Tag { Back = 10, Name, Badge, WaitingMark, BossFace };

    static PlayerPanel* create(ZRMBattlePlayer* player, int order) { return make<PlayerPanel>(player, order); }
    bool init(ZRMBattlePlayer* player, int order);

    void setActive(bool active);

    const ZRMBattlePlayer& player() const { return *m_player; }
    bool isSelf() const;

    // Its pictures, which the player's detail shows too.
    std::string backFile(bool active) const;
    std::string facelessBackFile() const;
    std::string badgeFile() const;
    /// What covers the face on a boss's pennant, as large as the pennant and hung as on an active one. Null for others.
    Sprite* makeBossFace() const;

private:
    Ref<ZRMBattlePlayer> m_player;
    int m_number = 0;
};
