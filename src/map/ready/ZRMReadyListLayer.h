#pragma once

#include "app/ui/ListView.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

class ZRMReadyListLayer;

enum class ZRMReadyListEventType { Change = 1, Remove = 2, Detail = 3 };

class ZRMReadyListLayerDelegate {
public:
    /// The slot is 1 to 5.
    virtual void onEventReadyList(ZRMReadyListLayer* /*list*/, ZRMReadyListEventType /*event*/, int /*slot*/) {}

protected:
    ~ZRMReadyListLayerDelegate() = default;
};

/// The five ready slots as rows: four for equip tools and, under a heading of its own, one for a use tool.
class ZRMReadyListLayer : public TVLView, public ZRMToolsDetailCellLayerDelegate {
public:
    static ZRMReadyListLayer* create() { return make<ZRMReadyListLayer>(); }
    bool init() override;

    void setDelegate(ZRMReadyListLayerDelegate* delegate) { m_delegate = delegate; }
    /// Shows what the slot holds now.
    void refreshCell(int slot);

    static TVLView* createSpriteView(const char* file);

    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;

private:
    /// Hangs a heading or a row below `top`, and moves that down past it.
    void stack(TVLView* view, int tag, float& top);
    void addRow(int slot, float& top);

    Ref<ListView> m_list;
    ZRMReadyListLayerDelegate* m_delegate = nullptr;
};
