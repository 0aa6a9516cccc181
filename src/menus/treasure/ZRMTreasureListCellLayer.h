#pragma once

#include "data/ZRMTreasureCategoryData.h"
#include "tavlo/TVLButtonView.h"

/// A row of the collection's list, and a button as a whole: a category's name, a mark for each of its treasures that is
/// lit once it is owned, and the badges for a complete category and for one with something new.
class ZRMTreasureListCellLayer : public TVLButtonView {
public:
    static ZRMTreasureListCellLayer* create(ZRMTreasureCategoryData* category, TVLButtonViewDelegate* listener);
    bool init(ZRMTreasureCategoryData* category);

    /// Without a category the row shows nothing and takes no touches.
    void reload(ZRMTreasureCategoryData* category);
    ZRMTreasureCategoryData* getCategory() const { return m_category; }

    /// Tints the node and everything in it.
    static void changeColor(Node* node, Color color);

private:
    enum Tag { Back = 1, Name, Mark, CompleteBadge, NewBadge };

    void addMarks();
    void showPressed(bool pressed) override { changeColor(this, pressed ? PressedTint : Color::White); }

    Ref<ZRMTreasureCategoryData> m_category;
};
