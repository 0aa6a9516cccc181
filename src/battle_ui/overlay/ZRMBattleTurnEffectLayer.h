#pragma once

#include "app/ui/Animations.h"
#include "app/ui/ScreenView.h"

/// Shows whose turn it is, and dims the screen while it is not the player's. In a boss battle it also counts the turns
/// that are left, and plays the attack that comes when there are none.
class ZRMBattleTurnEffectLayer : public ScreenView, public AnimationListener {
public:
    enum Tag { EnemyShade = 1, BossShade, BossCounter, YourTurn, TurnEnd, EnemyTurn, BossTurn, BossAttack };

    /// The seconds in which the player's stab plays out and the view climbs to the boss.
    static constexpr float BossLeadIn = 0.8f;

    static ZRMBattleTurnEffectLayer* create() { return make<ZRMBattleTurnEffectLayer>(); }
    bool init() override;

    void showYourTurn();
    void showEnemyTurn();
    void showTurnEnd();

    /// Shows the boss turns that are left.
    void showBossTurnWait();
    /// Shows them falling by one. The battle has taken the turn off already.
    void showBossTurnDecrement();
    void showBossTurnDecrement(float delay);
    /// The warning, and then the attack.
    void showBossAttackSequence();
    void showBossTurn();
    void showBossAttack();

    /// Takes the banners and the attack away. The shades and the counter stay.
    void cleanUpEffects() { removeChildren(YourTurn, BossAttack); }

    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    /// Plays the section around that point, in place of the child of that tag.
    AnimationNode* play(Tag tag, const std::string& file, const std::string& section, Vec2 middle);
    AnimationNode* playCounter(const std::string& section, float shift);
    /// The boss stands a fixed way below the top edge, whatever the window's height.
    Vec2 bossStage() const;

    void raiseShade(Tag tag, const std::string& file);
    void liftShade(Tag tag);
    void removeChildren(Tag first, Tag last);

    static void playSoundBossStand();
    static void playSoundBossAttack();
    static void playSoundBossTurnDecrement();
};
