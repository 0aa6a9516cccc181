#pragma once

#include "app/ui/Animations.h"
#include "app/ui/ScreenView.h"

class ZRMBattleResultLayer;

enum class ZRMBattleResultEventType { Tapped = 1 };

class ZRMBattleResultLayerDelegate {
public:
    virtual void onEventBattleResult(ZRMBattleResultLayer*, ZRMBattleResultEventType) {}

protected:
    ~ZRMBattleResultLayerDelegate() = default;
};

/// The banner that ends a battle. From the moment it is shown it reports every tap, anywhere on the screen.
class ZRMBattleResultLayer : public ScreenView, public AnimationListener {
public:
    enum Tag { Next = 1, Lose, Win };

    static ZRMBattleResultLayer* create() { return make<ZRMBattleResultLayer>(); }
    bool init() override;
    void setDelegate(ZRMBattleResultLayerDelegate* listener) { m_delegate = listener; }

    void showWin();
    void showLose();

    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void makeNextButton() { add(touchArea(size()), Next); }
    void onTap(int tag) override;

    ZRMBattleResultLayerDelegate* m_delegate = nullptr;
};
