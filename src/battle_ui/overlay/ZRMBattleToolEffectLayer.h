#pragma once

#include "app/ui/Animations.h"
#include "tavlo/TVLView.h"

class ZRMToolData;

/// Plays what everyone sees when a tool is used: its skill's animation, the throw of a gamble, and a cut-in over the
/// panel of an opponent. A new effect or cut-in replaces the running one.
class ZRMBattleToolEffectLayer : public TVLView, public AnimationListener {
public:
    /// Each is the tag of a holder and of the animation in it.
    enum Tag { Effect = 1, CutIn };

    static ZRMBattleToolEffectLayer* create() { return make<ZRMBattleToolEffectLayer>(); }
    bool init() override;

    /// Shows nothing for the skills that are seen on the barrel or in the gauge alone.
    void showToolEffect(ZRMToolData* tool);
    void showToolEffectGamble(bool won);
    void showToolEffectEnemy(int userOrder, int selfOrder);

    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    AnimationNode* playEffect(const std::string& file, const std::string& section);
    void didEndEffect(const std::string& section);

    bool m_gambleWin = false;
};
