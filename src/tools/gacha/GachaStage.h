#pragma once

#include "app/ui/ScreenView.h"
#include "tools/gacha/ZRMGachaToolData.h"

/// What the three stages of the gacha screen share: the room between the hub's bars, the draw that they hand on from
/// one to the next, and buttons that make no sound of their own.
class GachaStage : public ScreenView {
public:
    /// Null until a draw has been accepted.
    ZRMGachaToolData* getGachaToolData() const { return m_draw; }
    void setGachaToolData(ZRMGachaToolData* draw) { m_draw = draw; }

protected:
    GachaStage() {
        setSize({windowSize().width, windowSize().height - layout::BottomBar.height - layout::TopBar.height});
    }

    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }

private:
    Ref<ZRMGachaToolData> m_draw;
};
