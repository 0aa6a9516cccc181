#pragma once

#include "app/ui/RecyclingList.h"
#include "app/ui/ScreenView.h"
#include "tools/widgets/ZRMToolCellLayer.h"

#include <set>

class ZRMToolsListLayer;

enum class ZRMToolsListViewType {
    Normal = 1,
    /// Lower and shorter, to leave room for the sale bar.
    Sale = 2,
    Material = 3,
};

class ZRMToolsListLayerDelegate {
public:
    virtual void onToolsCell(ZRMToolsListLayer* /*grid*/, ZRMToolCellLayer* /*cell*/) {}

protected:
    ~ZRMToolsListLayerDelegate() = default;
};

/// The whole tool box as a scrolling grid of five columns, in the box's order. Each cell shows whether its tool is
/// equipped, selected or out of the question. However many tools there are, it has cells only for the rows in sight.
class ZRMToolsListLayer : public ScreenView {
public:
    static ZRMToolsListLayer* create() { return make<ZRMToolsListLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsListLayerDelegate* delegate) { m_delegate = delegate; }
    /// Builds the grid from the tool box: the first time, and whenever the box or its order has changed.
    void reloadList(ZRMToolsListViewType view);

    // What cannot be picked. These show from the next reload or update on.
    void setDisableCategory(int category) { m_disabledCategories.insert(category); }
    void clearDisableCategory() { m_disabledCategories.clear(); }
    /// While there is a base, only its twins can be picked.
    void setToolSmithBase(ZRMToolData* base) { m_smithBase = base; }

    void updateCellType(ZRMToolCellLayer* cell, const ZRMToolData* tool) const;
    void updateAllCell();
    /// Redraws the selection numbers.
    void updateSaleSelectCells();
    /// Switches the other tools off when the sale has become full, and on again when it has one place free.
    void updateSaleNotSelectCells();

private:
    using Grid = RecyclingList<ZRMToolCellLayer>;

    void onButtonTap(TVLButtonView* button) override;
    void fill(ZRMToolCellLayer* cell, int index) const;
    bool canBePicked(const ZRMToolData* tool) const;
    std::vector<ZRMToolCellLayer*> cells() const;

    ZRMToolsListLayerDelegate* m_delegate = nullptr;
    std::set<int> m_disabledCategories;
    Ref<ZRMToolData> m_smithBase;
};
