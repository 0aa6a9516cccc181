#pragma once

#include "tools/box/ZRMToolsLayerDelegate.h"
#include "tools/sale/ZRMToolsSaleDetailLayer.h"
#include "tools/sale/ZRMToolsSaleInfoLayer.h"
#include "tools/sale/ZRMToolsSaleSelectDetailLayer.h"
#include "tools/smith/ZRMToolsSmithLastDetailLayer.h"
#include "tools/smith/ZRMToolsSmithListLayer.h"
#include "tools/smith/ZRMToolsSmithResultDetailLayer.h"
#include "tools/smith/ZRMToolsSmithSelectDetailLayer.h"
#include "tools/widgets/ToolScreen.h"

enum class ZRMToolsLayerType {
    /// A tap on a tool shows its details.
    Normal = 1,
    /// A tap picks a tool for the sale, or drops it.
    Sale = 2,
    /// A tap picks the smith's material.
    SmithSelect = 3,
    /// The smiths are shown in place of the tools.
    Smith = 4,
};

/// The tool box screen: the player's tools, and the two roads that start from them, the sale and the smith. It opens
/// and closes all their popups, and leaves the calls to the server to its listener.
class ZRMToolsLayer : public ToolScreen,
                      public ZRMToolsSaleDetailLayerDelegate,
                      public ZRMToolsSaleInfoLayerDelegate,
                      public ZRMToolsSaleSelectDetailLayerDelegate,
                      public ZRMToolsSmithSelectDetailLayerDelegate,
                      public ZRMToolsSmithListLayerDelegate,
                      public ZRMToolsSmithLastDetailLayerDelegate,
                      public ZRMToolsSmithResultDetailLayerDelegate {
public:
    static ZRMToolsLayer* create() { return make<ZRMToolsLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsLayerDelegate* delegate) { m_delegate = delegate; }

    void changeTypeNormal();
    void setButtonReturnEnable(bool enable);
    void setButtonSaleEnable(bool enable);

    void onToolsCell(ZRMToolsListLayer* grid, ZRMToolCellLayer* cell) override;
    void onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) override;

    // The sale: ZRMToolsLayerSale.cpp

    void changeTypeSale();
    /// The server has taken the selected tools: they leave the box, and their price is paid.
    void successOnSaleTool();

    void onEventToolsSale(ZRMToolsSaleDetailLayer* popup, ZRMToolsSaleDetailEventType event) override;
    void onEventToolsSaleInfo(ZRMToolsSaleInfoLayer* bar, ZRMToolsSaleInfoEventType event) override;
    void onEventToolsSaleSelect(ZRMToolsSaleSelectDetailLayer* popup, ZRMToolsSaleSelectDetailEventType event) override;
    void onEventToolsSaleSelectOnToolIcon(ZRMToolsSaleSelectDetailLayer* popup, ZRMToolCellLayer* cell) override;

    // The smith: ZRMToolsLayerSmith.cpp

    /// `next` is on the way to the smiths, not back from them.
    void changeTypeSmithSelect(bool next);
    void changeTypeSmith();
    /// The smith has done the work, and the listener has applied its outcome.
    void successOnSmith();

    void onEventToolsSmithSelect(ZRMToolsSmithSelectDetailLayer* popup,
                                 ZRMToolsSmithSelectDetailEventType event) override;
    void onEventToolsSmithSelectOnToolIcon(ZRMToolsSmithSelectDetailLayer* popup,
                                           ZRMToolsDetailCellLayer* row) override;
    void onSmithCell(ZRMToolsSmithListLayer* list, ZRMSmithData* smith) override;
    void onEventToolsSmithLast(ZRMToolsSmithLastDetailLayer* popup, ZRMToolsSmithLastDetailEventType event) override;
    void onEventToolsSmithLastOnToolIcon(ZRMToolsSmithLastDetailLayer* popup, ZRMToolsDetailCellLayer* row) override;
    void onEventToolsSmithResult(ZRMToolsSmithResultDetailLayer* popup,
                                 ZRMToolsSmithResultDetailEventType event) override;
    void onEventToolsSmithResultOnToolIcon(ZRMToolsSmithResultDetailLayer* popup,
                                           ZRMToolsDetailCellLayer* row) override;

private:
    enum Tag {
        SaleBar = 5,
        ReturnButton,
        SortPopup,
        SalePopup,
        SaleConfirmation,
        SmithSelection,
        SmithConfirmation,
        SmithResult,
        DetailPopup,
        // In the content:
        Grid = 1,
        SmithList,
        // In the header:
        SaleButton = 101,
        SortButton,
        Counter,
    };
    enum class Slide { Forward, Back };

    static constexpr float FadeSeconds = 0.2f;

    void onTap(int tag) override;
    TapSound tapSound(int tag) const override { return tag == SaleButton ? TapSound::None : TapSound::Before; }
    ZRMToolsListViewType gridLayout() const override;

    /// Slides the mode's page in for the one that is shown, and gives it its title and header.
    void changeType(ZRMToolsLayerType type, Slide slide);
    TVLView* addPage();
    void fadeSaleButton(bool fadeIn);
    /// False when there is one already.
    bool addReturnButton();
    void goBack();

    void showDetail(ZRMToolData* tool, ZRMToolsDetailButtontype first = ZRMToolsDetailButtontype::None,
                    ZRMToolsDetailButtontype second = ZRMToolsDetailButtontype::None);
    void toggleForSale(ZRMToolCellLayer* cell);
    void pickMaterial(ZRMToolData* tool);
    void showSmithSelection();

    ZRMToolsLayerType m_type = ZRMToolsLayerType::Normal;
    ZRMToolsLayerDelegate* m_delegate = nullptr;
    /// The grid or the smith list.
    Ref<TVLView> m_page;
};
