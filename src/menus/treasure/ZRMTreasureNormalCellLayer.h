#pragma once

#include "menus/treasure/TreasureCell.h"

class ZRMTreasureNormalCellLayerDelegate {
public:
    virtual void didSelectNormalCell(int /*treasureId*/) {}

protected:
    ~ZRMTreasureNormalCellLayerDelegate() = default;
};

/// One of the six small cells in the ring of a category page. It reports a tap whether its treasure is owned or not.
class ZRMTreasureNormalCellLayer : public TreasureCell {
public:
    static ZRMTreasureNormalCellLayer* create(int treasureId) { return make<ZRMTreasureNormalCellLayer>(treasureId); }
    bool init(int treasureId) {
        return initWithTreasure(
            treasureId, {.backFile = "zrm_r_treasure_normal_back.png", .pictureScale = 2.f / 3, .countFontSize = 12});
    }

    void setDelegate(ZRMTreasureNormalCellLayerDelegate* listener) { m_delegate = listener; }

private:
    TapSound tapSound(int /*tag*/) const override { return m_delegate ? TapSound::Before : TapSound::None; }
    void onTap(int /*tag*/) override {
        if (m_delegate) m_delegate->didSelectNormalCell(m_treasureId);
    }

    ZRMTreasureNormalCellLayerDelegate* m_delegate = nullptr;
};
