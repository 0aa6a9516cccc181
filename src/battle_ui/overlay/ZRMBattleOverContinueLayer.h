#pragma once

#include "app/ui/PopupFrame.h"

class ZRMBattleOverContinueLayer;

enum class ZRMBattleOverContinueEventType { Continue = 1, GiveUp = 2, Buy = 3 };

class ZRMBattleOverContinueLayerDelegate {
public:
    virtual void onEventBattleOverContinue(ZRMBattleOverContinueLayer*, ZRMBattleOverContinueEventType) {}

protected:
    ~ZRMBattleOverContinueLayerDelegate() = default;
};

/// Offers to go on with a lost battle for a magic knife, or to buy one first. It only reports the choice: the overlay
/// closes it.
class ZRMBattleOverContinueLayer : public PopupFrame {
public:
    enum Tag { Back = 101, Question, Price, KnifeCount, Continue, GiveUp, Buy };

    static ZRMBattleOverContinueLayer* create() { return make<ZRMBattleOverContinueLayer>(); }
    bool init() override;
    void setDelegate(ZRMBattleOverContinueLayerDelegate* listener) { m_delegate = listener; }

    /// Lays the panel out again, for the knives that the player has now.
    void refresh();

private:
    void initMainView();
    void onTap(int tag) override;

    ZRMBattleOverContinueLayerDelegate* m_delegate = nullptr;
};
