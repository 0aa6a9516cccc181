#pragma once

#include "app/ui/Animations.h"
#include "tavlo/TVLView.h"

/// The plate at the upper left of a battle that counts the pot: the KP and the tools found so far.
class ZRMBattleGetLayer : public TVLView, public AnimationListener {
public:
    enum Tag { KP = 1, Tools, Coin };

    static ZRMBattleGetLayer* create() { return make<ZRMBattleGetLayer>(); }
    bool init() override;

    /// The KP counter only ever rises.
    void updateCoin();
    void updateTool();

    /// Brings a coin animation, should the plate be given one, to rest.
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    int m_shownKP = 0;
};
