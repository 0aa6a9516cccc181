#pragma once

#include "data/ZRMTreasureCategoryData.h"
#include "menus/treasure/ZRMTreasureNormalCellLayer.h"
#include "menus/treasure/ZRMTreasureRareCellLayer.h"

class ZRMTreasureCategoryLayerDelegate {
public:
    virtual void didSelectTreasure(int /*treasureId*/) {}

protected:
    ~ZRMTreasureCategoryLayerDelegate() = default;
};

/// A page of the collection: a category's rare treasure, with its normal ones in a ring around it. The pager shows such
/// pages, and so does the dialog of a treasure just won.
class ZRMTreasureCategoryLayer : public TVLView,
                                 public ZRMTreasureNormalCellLayerDelegate,
                                 public ZRMTreasureRareCellLayerDelegate {
public:
    /// Without a category the page is empty.
    static ZRMTreasureCategoryLayer* create(ZRMTreasureCategoryData* category) {
        return make<ZRMTreasureCategoryLayer>(category);
    }
    bool init(ZRMTreasureCategoryData* category);

    void reload(ZRMTreasureCategoryData* category);
    /// Draws the page anew, with the counts and the marks as they are now.
    void refresh();
    /// The treasure's cell; null when it is not on this page.
    TVLView* getIcon(int treasureId) const;

    void setDelegate(ZRMTreasureCategoryLayerDelegate* listener) { m_delegate = listener; }
    /// The category's place in the collection, as the pager has set it.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    enum Tag { Back = 1, RareCell, FirstNormalCell };

    void didSelectNormalCell(int treasureId) override;
    void didSelectRareCell(int treasureId) override { didSelectNormalCell(treasureId); }

    Ref<ZRMTreasureCategoryData> m_category;
    int m_index = 0;
    ZRMTreasureCategoryLayerDelegate* m_delegate = nullptr;
};
