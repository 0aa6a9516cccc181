#pragma once

#include "battle_ui/results/ResultDialog.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

class ZRMBattleResultToolInfoLayer;
using ZRMBattleResultToolInfoEvent = ResultEvent;

class ZRMBattleResultToolInfoLayerDelegate {
public:
    virtual void onEventBattleResultToolInfoEvent(ZRMBattleResultToolInfoLayer*, ZRMBattleResultToolInfoEvent) {}
    virtual void onEventBattleResultToolInfoEventOnToolIcon(ZRMBattleResultToolInfoLayer*, ZRMToolsDetailCellLayer*) {}

protected:
    ~ZRMBattleResultToolInfoLayerDelegate() = default;
};

/// Lists the tools that the battle brought. A tap on a tool's icon is passed on, for the hub to show its details.
class ZRMBattleResultToolInfoLayer : public ResultDialog<ZRMBattleResultToolInfoLayerDelegate>,
                                     public ZRMToolsDetailCellLayerDelegate {
public:
    static ZRMBattleResultToolInfoLayer* create() { return make<ZRMBattleResultToolInfoLayer>(); }
    bool init() override;

private:
    void reportClose() override { m_delegate->onEventBattleResultToolInfoEvent(this, ResultEvent::Closed); }
    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;
};
