#pragma once

#include "menus/treasure/ZRMTreasureCategoryListLayer.h"
#include "menus/treasure/ZRMTreasureListLayer.h"

/// The home screen of the treasure collection. It opens on the list of categories, slides to the pager when one is
/// chosen, and shows an owned treasure in a popup. It never calls the server, and tells the hub nothing.
class ZRMTreasureLayer : public ScreenView,
                         public ZRMTreasureListLayerDelegate,
                         public ZRMTreasureCategoryListLayerDelegate {
public:
    static ZRMTreasureLayer* create() { return make<ZRMTreasureLayer>(); }
    bool init() override;

    /// Replaces the list by the pager. Without a category the list stays.
    void showCategory(const ZRMTreasureCategoryData* category, bool animated);

private:
    using Pager = ZRMTreasureCategoryListLayer;
    enum Tag { Background = 1, Counter, Container, ReturnButton, Title, DetailHost };
    enum ContainerTag { ListTag = 1, PagerTag };

    const Node* addCounter();
    ZRMTreasureListLayer* addList(ZRMTreasureListLayer* list);
    void showReturnButton(bool shown, bool animated);
    static void didEndShowListAnim(Pager* pager) { pager->showSideCells(); }

    void onTap(int tag) override;
    void didSelectCategory(ZRMTreasureCategoryData* category) override { showCategory(category, true); }
    void didSelectTreasure(int treasureId) override;

    Ref<TVLView> m_container;
};
