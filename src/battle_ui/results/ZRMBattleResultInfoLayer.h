#pragma once

#include "battle_ui/results/ResultDialog.h"
#include "engine/animation/AnimationNode.h"

class ZRMBattleResultInfoLayer;
using ZRMBattleResultInfoEvent = ResultEvent;

class ZRMBattleResultInfoLayerDelegate {
public:
    virtual void onEventBattleResultInfo(ZRMBattleResultInfoLayer*, ZRMBattleResultInfoEvent) {}

protected:
    ~ZRMBattleResultInfoLayerDelegate() = default;
};

/// The first dialog after a win. A chest drops in and bursts open on the treasure, or on the boss's tool, while the
/// tools appear below it and the KP count up. It opens by itself, and cannot be closed before the prize is out.
class ZRMBattleResultInfoLayer : public ScreenView, public AnimationListener {
public:
    static ZRMBattleResultInfoLayer* create() { return make<ZRMBattleResultInfoLayer>(); }
    bool init() override;

    void setDelegate(ZRMBattleResultInfoLayerDelegate* delegate) { m_delegate = delegate; }
    /// The dialog removes itself at the end.
    void hideWithAnim();

private:
    void addResultAnim();
    void addReveal();
    void addTallies();
    void playResultAnim();
    void startCountUp();
    void countup();
    void enableCloseButton();
    void removeThis() { removeFromParent(); }

    void onTap(int tag) override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    ZRMBattleResultInfoLayerDelegate* m_delegate = nullptr;
    Ref<TVLView> m_content;
    std::int64_t m_targetKP = 0;
    int m_countUpStep = 0;
};
