#pragma once

#include "app/ui/RecyclingList.h"
#include "app/ui/ScreenView.h"
#include "menus/treasure/ZRMTreasureListCellLayer.h"

class ZRMTreasureListLayerDelegate {
public:
    virtual void didSelectCategory(ZRMTreasureCategoryData* /*category*/) {}

protected:
    ~ZRMTreasureListLayerDelegate() = default;
};

/// The list of all categories of the collection. A new list opens where the last one was left, so that the way back
/// from a category leads to its row.
class ZRMTreasureListLayer : public ScreenView, public TVLScrollViewDelegate {
public:
    static ZRMTreasureListLayer* create() { return make<ZRMTreasureListLayer>(); }
    /// Forgets that place, and opens at the top.
    static ZRMTreasureListLayer* createWithRefresh();
    bool init() override;

    void setDelegate(ZRMTreasureListLayerDelegate* listener) { m_delegate = listener; }

private:
    using Row = ZRMTreasureListCellLayer;
    enum Tag { Rows = 1, UpArrow, DownArrow };

    RecyclingList<Row>* createRows(Size window);

    void onButtonTap(TVLButtonView* button) override;
    void tvlScrollViewDidScroll(TVLScrollView* view) override;

    Ref<RecyclingList<Row>> m_rows;
    ZRMTreasureListLayerDelegate* m_delegate = nullptr;
};
