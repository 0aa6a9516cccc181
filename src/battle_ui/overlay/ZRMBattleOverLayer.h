#pragma once

#include "battle_ui/overlay/ZRMBattleCoundDownLayer.h"
#include "battle_ui/overlay/ZRMBattleOverContinueLayer.h"
#include "battle_ui/overlay/ZRMBattleResultLayer.h"
#include "shop/ZRMMapChargingItemListLayer.h"

class ZRMBattleOverLayer;
class ZRMToolData;

enum class ZRMBattleOverEventType {
    BannerTapped = 1,
    Continue = 2,
    GiveUp = 3, ///< the lose banner is up already
};

class ZRMBattleOverLayerDelegate {
public:
    virtual void onEventBattleOver(ZRMBattleOverLayer*, ZRMBattleOverEventType) {}

protected:
    ~ZRMBattleOverLayerDelegate() = default;
};

/// Everything that is shown over a battle: the count-down, the turn and tool effects, the banner at the end, and the
/// offer to continue with the shop behind it. It hands each of the scene's calls to the layer that plays it.
class ZRMBattleOverLayer : public TVLView,
                           public ZRMBattleCoundDownLayerDelegate,
                           public ZRMBattleResultLayerDelegate,
                           public ZRMBattleOverContinueLayerDelegate,
                           public ZRMMapChargingItemListLayerDelegate {
public:
    enum Tag { Blocker = 1, CountDown, TurnEffects, Banner, ToolEffects, ContinueDialog, Shop };

    static ZRMBattleOverLayer* create() { return make<ZRMBattleOverLayer>(); }
    bool init() override;
    void setDelegate(ZRMBattleOverLayerDelegate* listener) { m_delegate = listener; }

    /// While on, no touch reaches what lies under the overlay.
    void takeTouch(bool on);
    void updateCoundDown(int value);

    void showYourTurn();
    /// In a boss battle, the count of the turns left falls instead.
    void showEnemyTurn();
    void showTurnEnd();
    void showBossTurnEffect();
    void showBossAttackEffect();
    /// Also gives the battle all its boss turns back.
    void resetBossTurnForContinue();

    void showToolEffect(ZRMToolData* tool);
    /// The cut-in of the opponent who uses a tool. Both numbers are places in the turn order.
    void showToolEffectEnemy(int userOrder, int selfOrder);
    void showToolEffectGamble(bool won);

    void showWin() { makeResultLayer()->showWin(); }
    void showLose() { makeResultLayer()->showLose(); }
    void showContinue();

    void didEndCoundDownAnimation(ZRMBattleCoundDownLayer* layer, int value) override;
    void onEventBattleResult(ZRMBattleResultLayer* banner, ZRMBattleResultEventType event) override;
    void onEventBattleOverContinue(ZRMBattleOverContinueLayer* dialog, ZRMBattleOverContinueEventType event) override;
    void onEventChargingItemListLayer(ZRMMapChargingItemListLayer* shop, ZRMMapChargingItemListLayerEvent event,
                                      ZRMMenuType returnType) override;

private:
    void showChargingItemListLayer();
    ZRMBattleResultLayer* makeResultLayer();
    void report(ZRMBattleOverEventType event);

    ZRMBattleOverLayerDelegate* m_delegate = nullptr;
};
