#pragma once

#include "app/ui/Animations.h"
#include "tavlo/TVLView.h"

class ZRMBattleCoundDownLayer;

class ZRMBattleCoundDownLayerDelegate {
public:
    /// The step of that value has played. Only the last one, 0, is reported.
    virtual void didEndCoundDownAnimation(ZRMBattleCoundDownLayer*, int /*value*/) {}

protected:
    ~ZRMBattleCoundDownLayerDelegate() = default;
};

/// The "3, 2, 1, go" that opens every battle. It keeps no time of its own, and plays each step when it is told to.
class ZRMBattleCoundDownLayer : public TVLView, public AnimationListener {
public:
    enum Tag { Count = 2 };

    static ZRMBattleCoundDownLayer* create() { return make<ZRMBattleCoundDownLayer>(); }
    bool init() override;
    void setDelegate(ZRMBattleCoundDownLayerDelegate* listener) { m_delegate = listener; }

    /// Values other than 3 to 0 show nothing.
    void coundDown(int value);

    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void didEndGoAnimation();

    ZRMBattleCoundDownLayerDelegate* m_delegate = nullptr;
};
