#pragma once

#include "app/ZRMAlertLayer.h"
#include "app/ui/ServerCaller.h"
#include "map/ZRMMapAreaLayer.h"
#include "map/ZRMMapLayerDelegate.h"
#include "map/ZRMMapStageLayer.h"
#include "map/popups/ZRMMapBossStageDetailLayer.h"
#include "map/popups/ZRMMapKnifeRecommendLayer.h"
#include "map/popups/ZRMMapStageDetailLayer.h"
#include "map/popups/ZRMMapStageOnlineDetailLayer.h"
#include "map/popups/ZRMMapStaminaRecoverConfirmLayer.h"
#include "tavlo/TVLDialog.h"
#include "tavlo/TVLScrollView.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"

enum class ZRMMapLayerShowType { Overview = 0, Area = 1 };

/// The home screen: a sea chart that scrolls, showing either all the areas or the stages of one. It opens the stages'
/// popups and refills stamina; battles, the shop and the collection are the hub's business.
///
/// The open area is remembered in `ZRMStageManager`, so the map comes back to it after a battle or another tab.
class ZRMMapLayer : public ScreenView,
                    public ZRMMapAreaLayerDelegate,
                    public ZRMMapStageLayerDelegate,
                    public ZRMMapStageDetailLayerDelegate,
                    public ZRMMapBossStageDetailLayerDelegate,
                    public ZRMMapStageOnlineDetailLayerDelegate,
                    public ZRMMapKnifeRecommendLayerDelegate,
                    public ZRMMapStaminaRecoverConfirmLayerDelegate,
                    public ZRMToolsDetailLayerDelegate,
                    public ZRMAlertLayerDelegate,
                    public TVLScrollViewDelegate,
                    public TVLDialogDelegate {
public:
    enum Tag {
        ScrollViewTag = 1,
        TitleTag,
        ReturnButtonTag,
        BannerTag,
        StageDetailTag,
        OnlineDetailTag,
        KnifeRecommendTag,
        RatingAlertTag,
        RecoverConfirmTag,
        ToolDetailTag,
        RefusalAlertTag,
    };

    static ZRMMapLayer* create() { return make<ZRMMapLayer>(); }
    bool init() override;

    void setDelegate(ZRMMapLayerDelegate* delegate) { m_delegate = delegate; }

    // The waiting room, if it is open.
    void updateOnlineMember();
    void hideOnlineDetail();

    // The server has refused the battle: the stage's popup makes way for the reason.
    void hideDetailAndShowKnifeRecommend();
    void hideDetailAndShowRatingAlert(int requiredRate, int rate);

    /// Null while an area is open, and for an area that is hidden.
    ZRMMapAreaIconLayer* getAreaIconByAreaID(int areaId) const;
    /// Brings the icon as near to the middle as the chart allows, and stays there.
    void scrollToEventArea(ZRMMapAreaIconLayer* icon);

    // Left alone for a while, the overview sweeps slowly from side to side.
    void startDemonstration();
    void stopDemonstration();

    void selectArea(ZRMMapAreaIconLayer* icon) override;
    void selectStage(ZRMMapStageIconLayer* icon) override;
    void onEventMapStageDetail(ZRMMapStageDetailLayer* popup, ZRMMapStageDetailEventType event) override;
    void onEventMapBossStageDetail(ZRMMapBossStageDetailLayer* popup, ZRMMapBossStageDetailEventType event) override;
    void onEventMapStageOnlineDetail(ZRMMapStageOnlineDetailLayer* popup,
                                     ZRMMapStageOnlineDetailEventType event) override;
    void onDetailIcon(ZRMToolsDetailCellLayer* row) override;
    void onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) override;
    void onEventKnifeRecommend(ZRMMapKnifeRecommendLayer* prompt, ZRMMapKnifeRecommendEventType event) override;
    void onEventStaminaRecoverConfirm(ZRMMapStaminaRecoverConfirmLayer* dialog,
                                      ZRMMapStaminaRecoverConfirmEventType event) override;
    void onButtonAlert(ZRMAlertLayer* alert, int index) override;
    void onDialogButton(int tag, int buttonCount, int index) override;
    void tvlScrollViewTouchBegan(TVLScrollView* view, Touch* touch) override;

private:
    enum ViewTag { BackgroundView = 1, OverviewView, StageView };
    enum AlertTag { RefusalAlert = 1, RatingAlert };

    ~ZRMMapLayer() override;

    // The chart: ZRMMapLayer.cpp
    void makeArea();
    void makeStage(ZRMAreaData* area);
    void enterArea(ZRMMapAreaIconLayer* icon);
    void returnToOverview();
    ZRMMapAreaLayer* overview() const { return m_scroll->m_pView->child<ZRMMapAreaLayer>(OverviewView); }
    Vec2 islandOffset() const { return {(m_scroll->width() - m_scroll->getViewSize().width) / 2, 0}; }
    Vec2 returnButtonPlace() const { return {20, height() - 80}; }
    void setTitle(ZRMMapLayerShowType type, const ZRMAreaData* area);
    void setEventLinkBanner(ZRMAreaData* area);
    void removeEventLinkBanner();
    void askToOpenLink(const TVLButtonView* banner);
    void onButtonTap(TVLButtonView* button) override;
    TapSound tapSound(int tag) const override { return tag == ReturnButtonTag ? TapSound::Before : TapSound::None; }

    void _demoScroll();
    void _scrollDemonstration();
    void _stopDemoScroll();
    void _setFalseToDemonstrationFlag() { m_isSweeping = false; }

    // The popups: ZRMMapLayerPopups.cpp
    template <class Popup>
    void openPopup(Popup* popup, Tag tag);
    void hideDetail();
    void showKnifeRecommend();
    void showRatingAlert(int requiredRate, int rate);
    void showRecoverConfirm();
    void _onStaminaRecoverFull();
    /// A refill that failed gets its alert once the status is up to date.
    void _reloadStatus(ZRMAPIRequest* failedRefill = nullptr);
    void _getStatusComp(const ZRMAPIRequest* failedRefill);
    void _showNGAlert(const ZRMAPIRequest* request);

    ZRMMapLayerDelegate* m_delegate = nullptr;
    Ref<TVLScrollView> m_scroll;
    /// Only the status reload shows these alerts: it is free, so they may send it again, and the player who cannot
    /// get it through goes back to the title rather than to figures that may be out of date.
    ServerCaller m_server{this, {.tag = RefusalAlertTag, .messageKey = "message_connection_error", .offerTitle = true}};
    /// Where the event banner leads, while its question is open.
    std::string m_linkUrl;
    int m_idleSeconds = 0;
    bool m_isSweeping = false;
};
