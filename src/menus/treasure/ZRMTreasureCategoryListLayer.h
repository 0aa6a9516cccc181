#pragma once

#include "app/ui/RecyclingList.h"
#include "menus/treasure/ZRMTreasureCategoryLayer.h"

class ZRMTreasureCategoryListLayerDelegate {
public:
    virtual void didSelectTreasure(int /*treasureId*/) {}

protected:
    ~ZRMTreasureCategoryListLayerDelegate() = default;
};

/// The pager of the collection: one category at a time under a headline with its name, turned by a swipe or an arrow.
class ZRMTreasureCategoryListLayer : public ScreenView,
                                     public ZRMTreasureCategoryLayerDelegate,
                                     public TVLScrollViewDelegate {
public:
    /// Opens on the category at that position of the collection.
    static ZRMTreasureCategoryListLayer* create(int position) { return make<ZRMTreasureCategoryListLayer>(position); }
    bool init(int position);

    void setDelegate(ZRMTreasureCategoryListLayerDelegate* listener) { m_delegate = listener; }
    /// Redraws the headline and its arrows.
    void refreshInfo();
    /// While the whole pager slides in or out, the neighbouring pages would cross the screen.
    void hideSideCells() { setSideCellsVisible(false); }
    void showSideCells() { setSideCellsVisible(true); }

private:
    using Page = ZRMTreasureCategoryLayer;
    enum Tag { Pages = 1, Headline, Name, PreviousButton, NextButton };

    void addPages();
    void setSideCellsVisible(bool visible);

    void onTap(int tag) override;
    void didSelectTreasure(int treasureId) override;
    void tvlScrollViewDidScroll(TVLScrollView* view) override;

    Ref<RecyclingList<Page>> m_pages;
    int m_currentIndex = 0;
    ZRMTreasureCategoryListLayerDelegate* m_delegate = nullptr;
};
