#pragma once

#include "engine/animation/AnimationNode.h"
#include "menus/treasure/TreasureCell.h"

class ZRMTreasureRareCellLayerDelegate {
public:
    virtual void didSelectRareCell(int /*treasureId*/) {}

protected:
    ~ZRMTreasureRareCellLayerDelegate() = default;
};

/// The large cell in the middle of a category page. A treasure that has an animation moves in it.
class ZRMTreasureRareCellLayer : public TreasureCell, public AnimationListener {
public:
    static ZRMTreasureRareCellLayer* create(int treasureId) { return make<ZRMTreasureRareCellLayer>(treasureId); }
    bool init(int treasureId);

    void setDelegate(ZRMTreasureRareCellLayerDelegate* listener) { m_delegate = listener; }

private:
    /// Every rare cell's animation calls itself so; the cell knows it by its tag.
    static constexpr int IconId = 0;

    TVLButtonView* createOwnedButton(const ZRMTreasureData* data) override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    TapSound tapSound(int /*tag*/) const override { return m_delegate ? TapSound::Before : TapSound::None; }
    void onTap(int tag) override;

    ZRMTreasureRareCellLayerDelegate* m_delegate = nullptr;
};
