#pragma once

#include "map/ready/ZRMReadyListLayer.h"
#include "tools/widgets/ToolScreen.h"

/// The battle preparation screen, where the player fills the five ready slots from the tool box. Every change goes to
/// the tool manager at once; the hub saves the slots on the server when the player leaves.
class ZRMReadyLayer : public ToolScreen, public ZRMReadyListLayerDelegate {
public:
    static ZRMReadyLayer* create() { return make<ZRMReadyLayer>(); }
    bool init() override;

    /// From the slots to the grid, and back.
    void changeToolList();
    void changeReadyList();
    /// Slides the buttons above the grid in or out.
    void infoEnable(bool enable);

    void onEventReadyList(ZRMReadyListLayer* list, ZRMReadyListEventType event, int slot) override;
    void onToolsCell(ZRMToolsListLayer* grid, ZRMToolCellLayer* cell) override;
    void onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) override;

private:
    void onTap(int tag) override;
    void addSlots();
    ZRMToolsDetailLayer* showDetail(ZRMToolData* tool,
                                    ZRMToolsDetailButtontype button = ZRMToolsDetailButtontype::None);

    /// The slot that the grid is shown for; 0 while the slots are shown.
    int m_slotToFill = 0;
    Ref<ZRMReadyListLayer> m_slots;
};
