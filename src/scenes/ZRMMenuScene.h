#pragma once

#include "app/ZRMAlertLayer.h"
#include "app/ui/ServerCaller.h"
#include "data/ZRMStatusManager.h"
#include "engine/scene/Scene.h"
#include "scenes/hub/ZRMMenuButtonLayer.h"

// Battles and their results
#include "battle/ZRMBattleManagerDelegate.h"
#include "battle/online/ZRMBattleOnlineManagerDelegate.h"
#include "battle_ui/results/ZRMBattleResultAreaCompBonusInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultLevelUpInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultNewAreaInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultNewStageInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultRateInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultStageCompBonusInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultToolInfoLayer.h"
#include "battle_ui/results/ZRMBattleResultTreasureInfoLayer.h"
#include "map/ZRMMapLayerDelegate.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"

// Tools and the gacha
#include "data/ZRMSmithManager.h"
#include "data/ZRMToolManager.h"
#include "tools/box/ZRMToolsLayerDelegate.h"
#include "tools/gacha/ZRMGachaLayerDelegate.h"

// Treasures, the shop and the other menu
#include "menus/operator/ZRMOperaterLayerDelegate.h"
#include "menus/other/ZRMOtherLayerDelegate.h"
#include "shop/ZRMKnifeRecommendLayerForTBox.h"
#include "shop/ZRMMapChargingItemListLayer.h"

// Help and notices
#include "menus/help/ZRMHelpPlayLayer.h"
#include "menus/help/ZRMHelpWordsLayer.h"
#include "menus/notice/ZRMEventNoticeLayer.h"
#include "menus/notice/ZRMNoticeLayer.h"

#include <ctime>

class ZRMMenuStatusLayer;

/// The hub, where the player is between battles: one home screen at a time between the status bar and the tab bar. It
/// listens to everything that it hosts, so the game's flow from screen to screen passes through here. It is built anew
/// after every battle; `ZRMMenuManager` remembers the screen. Each topic below has its source file in hub/.
class ZRMMenuScene : public TVLView,
                     // The map and the start of a battle
                     public ZRMMapLayerDelegate,
                     public ZRMBattleManagerAPIDelegate,

                     // Online battles
                     public ZRMBattleOnlineManagerDelegate,

                     // The dialogs after a battle
                     public ZRMBattleResultInfoLayerDelegate,
                     public ZRMBattleResultTreasureInfoLayerDelegate,
                     public ZRMBattleResultStageCompBonusInfoLayerDelegate,
                     public ZRMBattleResultAreaCompBonusInfoLayerDelegate,
                     public ZRMBattleResultLevelUpInfoLayerDelegate,
                     public ZRMBattleResultNewAreaInfoLayerDelegate,
                     public ZRMBattleResultNewStageInfoLayerDelegate,
                     public ZRMBattleResultToolInfoLayerDelegate,
                     public ZRMBattleResultRateInfoLayerDelegate,
                     public ZRMToolsDetailLayerDelegate,
                     public ZRMToolsDetailCellLayerDelegate,

                     // The tool box
                     public ZRMToolsLayerDelegate,
                     public ZRMSmithManagerAPIDelegate,
                     public ZRMToolManagerAPIDelegate,

                     // The gacha
                     public ZRMGachaLayerDelegate,

                     // The shop and the box extension
                     public ZRMMapChargingItemListLayerDelegate,
                     public ZRMKnifeRecommendLayerForTBoxDelegate,

                     // The other menu
                     public ZRMOtherLayerDelegate,
                     public ZRMOperaterLayerDelegate,

                     // Help and notices
                     public ZRMHelpPlayLayerDelegate,
                     public ZRMHelpWordsLayerDelegate,
                     public ZRMNoticeLayerDelegate,
                     public ZRMEventNoticeLayerDelegate,

                     // The hub's own parts
                     public ZRMMenuButtonLayerDelegate,
                     public ZRMAlertLayerDelegate {
public:
    /// The children's tags, which are their z-orders too.
    enum Tag {
        BackTag = 1,
        ContainerTag = 2,
        FadeTag = 3,
        StatusBarTag = 6,
        TabBarTag = 7,
        ResultTag = 9,
        ResultTreasureTag = 10,
        ResultStageBonusTag = 11,
        ResultAreaBonusTag = 12,
        ResultLevelUpTag = 13,
        ResultNewAreaTag = 14,
        ResultNewStageTag = 15,
        ResultToolsTag = 16,
        ToolDetailTag = 17,
        NoticePagerTag = 20,
        NoticeNextArrowTag = 21,
        NoticeBackArrowTag = 22,
        HelpBookTag = 23,
        GlossaryTag = 24,
        BoxPromptTag = 25,
        BoxExtendedTag = 26,
        BoxFullAfterBattleTag = 27,
        BoxFullAtStageTag = 28,
        LoginBonusTag = 29,
        ReLoginTag = 30,
        OnlineAlertTag = 31,
        CallAlertTag = 32,
        /// In the container.
        HomeScreenTag = 101,
    };

    /// What an alert is about, which decides what its buttons do.
    enum Alert {
        BoxFullAfterBattleAlert = 1,
        BoxFullAtStageAlert = 2,
        BattleCallAlert = 3,
        RoomFullAlert = 4,
        OnlineErrorAlert = 5,
        SmithAlert = 6,
        ReadyAlert = 7,
        SaleAlert = 8,
        MaintenanceAlert = 9,
        ServerErrorAlert = 10,
        NoConnectionAlert = 11,
        BoxExtendedAlert = 12,
        LoginBonusAlert = 13,
        ReLoginAlert = 14,
    };

    static Scene* scene();
    static ZRMMenuScene* create() { return make<ZRMMenuScene>(); }
    ~ZRMMenuScene() override;
    bool init() override;

    // The frame and the switch between home screens: ZRMMenuScene.cpp

    ZRMMenuStatusLayer* statusBar() const;
    ZRMMenuButtonLayer* tabBar() const { return child<ZRMMenuButtonLayer>(TabBarTag); }
    /// The home screen on show; null when it is no T.
    template <class T>
    T* homeScreen() const {
        return childByTag(ContainerTag)->child<T>(HomeScreenTag);
    }

    void onMenuButton(ZRMMenuButtonLayer* bar, ZRMMenuType type) override;
    void onMenuSlide() override;
    void onMKShop() override;
    /// After a reload of the status: redraws the status bar, magic knives and stamina included.
    void onMenuStatusUpdate() override;

    // The map, when it is on show: hub/ZRMMenuSceneMap.cpp

    void startMapLayerDemonstration();
    void stopMapLayerDemonstration();
    /// Builds its chart afresh.
    void mapLayerInit();
    /// Scrolls to the area and makes it blink, if the overview shows it.
    void focusMapArea(int areaId);

    // The tool box's size: hub/ZRMMenuSceneBox.cpp

    void onToolExtend();

private:
    template <class Child>
    Child* listenTo(Child* child) {
        child->setDelegate(this);
        return child;
    }

    /// What leaving a screen owes it, and then the switch. False when that screen is on show already.
    bool leaveFor(ZRMMenuType type);
    /// The same, noting the screen that is left as the one to come back to.
    bool goTo(ZRMMenuType type);
    /// Fades out, builds the screen that `ZRMMenuManager` names, and fades in.
    void changeMainLayerStart();
    void changeMainLayer();
    void changeMainLayerEnd();
    Node* createHomeScreen(ZRMMenuType type);

    // Alerts: hub/ZRMMenuSceneAlerts.cpp

    void openAlert(ZRMAlertLayer* alert, Alert kind, ZRMAPIRequest* toRetry = nullptr);
    /// One with an OK button.
    void showAlert(Alert kind, const std::string& titleKey, const std::string& message);
    /// For a manager's call that did not end in "OK": the maintenance notice, or the message with retry and title.
    void showCallProblem(Alert kind, const std::string& messageKey, const CallOutcome& outcome);
    /// For the hub's own calls, failed or met by maintenance. A refusal is not its business, and gives false.
    bool showCallFailure(const CallOutcome& outcome);
    void showAlertMaintenance(const Json& answer);
    /// Asks for a new login if the server's date has changed.
    void showAlertReLogin(bool force = false);
    void onButtonAlert(ZRMAlertLayer* alert, int button) override;
    void retry(ZRMAPIRequest* request);

    // Stamina: hub/ZRMMenuSceneStamina.cpp

    bool hasRestarted() const;
    /// Starts the countdown from what the status says now.
    void updateStamina();
    void updateRemainTime();
    void countdownRemainTime();
    void setRemain(int seconds);
    /// Polls, unless a poll is on its way already.
    void onStaminaRemainAPI();
    void onStaminaRemain();
    void onStaminaRemainComp(const Json& answer);
    void incrementRemainStamina();
    void applyNotificationPermitChange();
    void scheduleLocalNotificationForNoticeStaminaFull();
    void updateLocalNotification(int id);

    // What greets the player: hub/ZRMMenuSceneGreetings.cpp

    void greet();
    static bool checkLoginBonus();
    void showAlertLoginBonus(bool withSampleValues = false);

    // The tool box's size: hub/ZRMMenuSceneBox.cpp

    /// False, after a warning, while the box holds more tools than it has room for. `kind` is one of the two BoxFulls.
    bool checkToolBox(Alert kind);
    void showKnifeRecommendForTBoxExtends();
    void onEventKnifeRecommend(ZRMKnifeRecommendLayerForTBox* prompt, ZRMKnifeRecommendEventType event) override;
    void onToolExtendComp(const Json& answer);
    void getStatusComp(const Json& answer);
    void send(const api::Operation& operation, void (ZRMMenuScene::*onOK)(const Json&), const api::Form& form = {});
    void showToolBoxExtendCompAlert();

    // The battle preparation: hub/ZRMMenuSceneReady.cpp

    void didEndReadyTool(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                         ZRMAPIResultType result) override;
    static void successOnReadyEnd();

    // The map: hub/ZRMMenuSceneMap.cpp

    void onEventMapSelectStageTreasure(ZRMMapLayer* map, ZRMStageData* stage) override;

    // The start of a battle: hub/ZRMMenuSceneBattle.cpp

    void onEventMapSelectStage(ZRMMapLayer* map, ZRMStageData* stage) override;
    void onEventMapSelectStageBoss(ZRMMapLayer* map, ZRMStageData* stage) override;
    void onEventMapSelectStageEvent(ZRMMapLayer* map, ZRMStageData* stage) override;
    void didEndBattleRegist(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                            ZRMAPIResultType result) override;
    /// Opens the battle scene, for a stage of any family.
    void didRegistedStage();

    // The online waiting room: hub/ZRMMenuSceneBattle.cpp

    void onEventMapSelectStageOnline(ZRMMapLayer* map, ZRMStageData* stage) override;
    void onEventMapSelectStageDetailClose() override;
    void didSockRecvMemberChange() override;
    void didSockRecvStageDataComp(ZRMStageData* stage) override;
    void didSockRecvMax() override;
    void didSockClose(bool byClient) override;
    void didSockError(int code) override;
    void didOnlineAPIError(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                           ZRMAPIResultType result) override;
    void showAlertSelectStageOnlineMax();
    void showAlertSelectStageOnlineError(int code);
    void leaveOnlineRoom();
    void closeWaitingRoom();

    // The dialogs after a battle: hub/ZRMMenuSceneResults.cpp

    void showBattleResult();
    void checkResultTreasure();
    void checkResultStageCompBonus();
    void checkResultAreaCompBonus();
    void checkResultLevelUp();
    void checkResultNewArea();
    void checkResultNewStage();
    void checkResultTool();
    void checkResultToolLimit();
    void checkResultRate();
    void checkResultOnlineWin();
    void playCheer();
    void stopCheer();
    void showToolDetail(ZRMToolData* tool);
    void onEventBattleResultInfo(ZRMBattleResultInfoLayer*, ResultEvent) override;
    void onEventBattleResultTreasureInfoEvent(ZRMBattleResultTreasureInfoLayer*, ResultEvent) override;
    void onEventBattleResultStageCompInfoEvent(ZRMBattleResultStageCompBonusInfoLayer*, ResultEvent) override;
    void onEventBattleResultAreaCompInfoEvent(ZRMBattleResultAreaCompBonusInfoLayer*, ResultEvent) override;
    void onEventBattleResultLevelUpInfoEvent(ZRMBattleResultLevelUpInfoLayer*, ResultEvent) override;
    void onEventBattleResultNewAreaInfoEvent(ZRMBattleResultNewAreaInfoLayer*, ResultEvent) override;
    void onEventBattleResultNewStageInfoEvent(ZRMBattleResultNewStageInfoLayer*, ResultEvent) override;
    void onEventBattleResultToolInfoEvent(ZRMBattleResultToolInfoLayer*, ResultEvent) override;
    void onEventBattleResultRateInfoEvent(ZRMBattleResultRateInfoLayer*, ResultEvent) override;
    void onEventBattleResultToolInfoEventOnToolIcon(ZRMBattleResultToolInfoLayer*, ZRMToolsDetailCellLayer*) override;
    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;
    void onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) override;

    // The tool box: hub/ZRMMenuSceneTools.cpp

    void onEventToolsSmithStart(ZRMSmithData* smith) override;
    void onEventToolsSaleStart() override;
    void didEndSmithSelectTool(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                               ZRMAPIResultType result) override;
    void didEndSaleTool(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override;
    static void playSale();

    // The gacha: hub/ZRMMenuSceneGacha.cpp

    void onEventGachaLayer(ZRMGachaLayer* screen, ZRMGachaLayerEvent event) override;

    // Treasures and the shop: hub/ZRMMenuSceneShop.cpp

    /// Opens on the category that `ZRMMenuManager` names, and turns the menu type into the plain collection's.
    static Node* createTreasureCategoryScreen();
    Node* createShop();
    void onEventChargingItemListLayer(ZRMMapChargingItemListLayer* shop, ZRMMapChargingItemListLayerEvent event,
                                      ZRMMenuType returnType) override;

    // The other menu: hub/ZRMMenuSceneOther.cpp

    void onEventOtherLayer(ZRMOtherLayer* screen, ZRMOtherLayerEvent event) override;
    void onEventOperaterLayer(ZRMOperaterLayer* screen, ZRMOperaterLayerEvent event) override;
    /// The status bar, and the number of presents on the tab bar.
    void refreshBars();

    // Help: hub/ZRMMenuSceneHelp.cpp

    /// Loads the book's pages in the background, under the loading overlay, and then shows it.
    void preloadHelp(ZRMHelpPlayType type, Object* userInfo = nullptr);
    void didLoadHelp(ZRMHelpPlayType type, Object* userInfo);
    void showHelp(ZRMHelpPlayType type, Object* userInfo = nullptr);
    void onEventHelpPlayEvent(ZRMHelpPlayLayer* book, ZRMHelpPlayEvent event) override;
    void showGlossary();
    void onEventHelpWordsEvent(ZRMHelpWordsLayer* glossary, ZRMHelpWordsEvent event) override;

    // Notices: hub/ZRMMenuSceneNotices.cpp

    /// True only once after each start.
    static bool isNoticeShouldShow();
    void showNotices();
    void removeNotices();
    /// Closing any page closes them all, and the login bonus follows.
    void closeNoticePage(PopupFrame* page);
    void onEventNotice(ZRMNoticeLayer* page, ZRMNoticeEventType event) override;
    void onEventEventNotice(ZRMEventNoticeLayer* page, ZRMEventNoticeEventType event) override;

    // State

    ServerCaller m_server{this, {.tag = CallAlertTag, .offerTitle = true}};
    Weak<ZRMStatusManager> m_status = ZRMStatusManager::sharedManager();
    bool m_menuSlid = false;
    /// The help pages that have arrived so far.
    int m_asyncLoadedCount = 0;
    unsigned int m_cheerEffectId = 0;
    /// When the stamina countdown last took a step; 0 before the first.
    std::time_t m_countdownStart = 0;
    /// How often in a row the server has said that the next point is not due yet.
    int m_staminaPollCount = 0;
    bool m_staminaPollInFlight = false;
};
