#pragma once

#include "app/ui/ScreenView.h"
#include "data/ZRMToolData.h"

class ZRMToolsDetailCellLayer;

enum class ZRMToolsDetailCellViewType {
    Plain = 0,
    /// With a close button, and the only kind whose whole row can be tapped.
    Closable = 1,
    Disabled = 2,
    /// The name is grey too.
    DisabledWithName = 3,
    Highlighted = 4,
};

enum class ZRMToolsDetailCellEventType { Icon = 1, Row = 2, Close = 3 };

class ZRMToolsDetailCellLayerDelegate {
public:
    virtual void onEventToolsDetailCell(ZRMToolsDetailCellLayer* /*row*/, ZRMToolsDetailCellEventType /*event*/) {}

protected:
    ~ZRMToolsDetailCellLayerDelegate() = default;
};

/// One tool as a row: its cell, its name and its kind and, for an equip tool, its level and STR. Without a tool it is
/// an empty row.
class ZRMToolsDetailCellLayer : public ScreenView {
public:
    using ViewType = ZRMToolsDetailCellViewType;

    static ZRMToolsDetailCellLayer* create(ZRMToolData* tool) { return createWithType(tool, ViewType::Plain); }
    static ZRMToolsDetailCellLayer* createWithType(ZRMToolData* tool, ViewType view) {
        return make<ZRMToolsDetailCellLayer>(tool, view);
    }
    using ScreenView::init;
    bool init(ZRMToolData* tool, ViewType view = ViewType::Plain);

    /// Builds the row afresh, with the touch settings of the view type.
    void refresh(ZRMToolData* tool, ViewType view = ViewType::Plain);
    void setTouchEnableSelf(bool enable);
    void setTouchEnableIcon(bool enable);

    ZRMToolData* getData() const { return m_tool; }
    void setDelegate(ZRMToolsDetailCellLayerDelegate* delegate) { m_delegate = delegate; }

    void buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) override;

private:
    void onTap(int tag) override;
    void addBack(ViewType view);
    void addTool(ViewType view);
    void addFigures(Vec2 start);

    Ref<ZRMToolData> m_tool;
    ZRMToolsDetailCellLayerDelegate* m_delegate = nullptr;
};
