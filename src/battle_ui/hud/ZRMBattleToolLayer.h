#pragma once

#include "app/ui/ScreenView.h"
#include "battle/rules/BattleCodes.h"

class ZRMBattleToolLayer;
class ZRMToolCellLayer;

class ZRMBattleToolLayerDelegate {
public:
    virtual void onTool(ZRMBattleToolLayer*, ZRMSKILLSOCKET) {}

protected:
    ~ZRMBattleToolLayerDelegate() = default;
};

/// The shelf at the bottom of a battle, with the local player's four tools and the one-time item. Each cell shows
/// whether its tool is ready, in use or sealed; a tap on one is reported with its socket.
class ZRMBattleToolLayer : public ScreenView {
public:
    static ZRMBattleToolLayer* create() { return make<ZRMBattleToolLayer>(); }
    bool init() override;
    void setDelegate(ZRMBattleToolLayerDelegate* listener) { m_delegate = listener; }

    /// Brings every cell up to date with the player, and takes a spent one-time item off the shelf.
    void updateSelf();
    /// The tool in use has one stab fewer left.
    void updateToolCountDown();
    /// A friend's tool has no cell.
    void updateFriend() {}

    /// Null for an empty socket.
    ZRMToolCellLayer* cell(ZRMSKILLSOCKET socket) const;

private:
    enum Tag { Background = 1, Cells, Shield = 11, Shelf, CellBase = 100 };

    static int tagOf(ZRMSKILLSOCKET socket) { return CellBase + static_cast<int>(socket); }
    void addCells();

    void onTap(int tag) override;
    TapSound tapSound(int tag) const override { return tag == Shield ? TapSound::None : TapSound::Before; }

    ZRMBattleToolLayerDelegate* m_delegate = nullptr;
};
