#pragma once

#include "app/ui/Animations.h"
#include "battle_ui/hud/PlayerPanel.h"

/// The board that covers the row of panels after a tap on one, with that player's name and STR.
class PlayerDetail : public TVLView, public AnimationListener {
public:
    enum Tag { Back = 102, Pennant, Face, Badge, Name, Title, BarBack, Bar, Effect, BossFace, PennantName };

    static PlayerDetail* create(const PlayerPanel* panel, Size area) { return make<PlayerDetail>(panel, area); }
    bool init(const PlayerPanel* panel, Size area);

    /// The bar follows the player's STR, with the glitter or the jolt that the change calls for.
    void showChange(const ZRMBattlePlayer& player, ZRMCHANGESTRTYPE type);

    void OnAnimSectionEnd(int id, const std::string& /*section*/) override { removeOnNextStep(this, id); }
};
