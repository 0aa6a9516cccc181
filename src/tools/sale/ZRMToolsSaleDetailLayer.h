/*
 * Declares a popup for one tool, the events it reports and the interface that receives them. An
 * event carries just the popup and its kind, so a listener gets the tool in question from
 * getToolData.
 */
#pragma once

#include "tools/widgets/ToolPopup.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

class ZRMToolsSaleDetailLayer;

enum class ZRMToolsSaleDetailEventType { Close = 1, Sell = 2, SellWithOthers = 3, ToolIcon = 4 };

class ZRMToolsSaleDetailLayerDelegate {
public:
    // The empty body lets a class take the interface without handling the events.
    virtual void onEventToolsSale(ZRMToolsSaleDetailLayer* /*popup*/, ZRMToolsSaleDetailEventType /*event*/) {}

protected:
    // Protected and not virtual: a listener cannot be deleted through this interface.
    ~ZRMToolsSaleDetailLayerDelegate() = default;
};

/// Offers to sell one tool, alone or with others still to be picked. An equipped tool is refused.
class ZRMToolsSaleDetailLayer : public ToolPopup, public ZRMToolsDetailCellLayerDelegate {
public:
    static ZRMToolsSaleDetailLayer* create(ZRMToolData* tool) { return make<ZRMToolsSaleDetailLayer>(tool); }
    using ToolPopup::init;
    bool init(ZRMToolData* tool);

    void setDelegate(ZRMToolsSaleDetailLayerDelegate* delegate) { m_delegate = delegate; }
    ZRMToolData* getToolData() const { return m_tool; }

    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;

private:
    void onTap(int tag) override;

    Ref<ZRMToolData> m_tool;
    // A plain pointer that the popup does not own. The listener has to outlive the popup or be
    // reset to null first.
    ZRMToolsSaleDetailLayerDelegate* m_delegate = nullptr;
};
