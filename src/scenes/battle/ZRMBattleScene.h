#pragma once

#include "app/ZRMAlertLayer.h"
#include "app/ui/ServerCaller.h"
#include "battle/ZRMBattleManagerDelegate.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManagerDelegate.h"
#include "battle_ui/barrel/ZRMBattleBaseLayer.h"
#include "battle_ui/hud/ZRMBattleInfoLayer.h"
#include "battle_ui/overlay/ZRMBattleOverLayer.h"
#include "engine/scene/Scene.h"
#include "menus/help/ZRMHelpPlayLayer.h"

class ZRMBattleManager;
class ZRMBattleOnlineManager;

enum class ZRMBattleSceneOnBattleContinueMode {
    Ready = 0,    ///< only asks whether a continue is possible
    CarryOut = 1, ///< pays the magic knife
};

/// The screen of every battle, against the computer or online. It has no rules of its own: it hosts the barrel, the
/// head-up display and the overlay, and passes on to them what the battle engine reports. When the pirate has flown it
/// offers the continue, has the end reported, and leaves for the hub.
class ZRMBattleScene : public ScreenView,
                       public ZRMBattleManagerDelegate,
                       public ZRMBattleManagerAPIDelegate,
                       public ZRMBattleOnlineManagerDelegate,
                       public ZRMBattleBaseLayerDelegate,
                       public ZRMBattleInfoLayerDelegate,
                       public ZRMBattleOverLayerDelegate,
                       public ZRMHelpPlayLayerDelegate,
                       public ZRMAlertLayerDelegate {
public:
    /// The children's tags, which are their z-orders too.
    enum Tag { BarrelTag = 1, InfoTag, ExitTag, OverlayTag, DialogTag };

    /// What an alert is about, which decides what its buttons do.
    enum Alert {
        UseToolAlert = 1,
        ToolTooDearAlert = 2,
        NoMoreToolsAlert = 3,
        PassAlert = 4,
        RetryAlert = 6,
        MaintenanceAlert = 7,
        ConnectionLostAlert = 8,
        ExitAlert = 9,
    };

    static Scene* scene(ZRMStageData* stage);
    static ZRMBattleScene* create(ZRMStageData* stage) { return make<ZRMBattleScene>(stage); }
    ~ZRMBattleScene() override;
    bool init(ZRMStageData* stage);
    /// Online, the server holds the count-down until every game has faded into its battle.
    void onEnterFinished() override;

    /// 1 at the barrel's first row and 0 at its last; beyond those in the sky and on the ground.
    static float scrollRatio(const TVLScrollView* view);

    // What the engine reports: ZRMBattleSceneEvents.cpp

    void coundDownChangeValue(int value) override;
    void didChangeTurn(ZRMBattlePlayer* previous, ZRMBattlePlayer* next) override;
    void didChangeTimer(int seconds, char flag) override { info()->startTime(seconds, flag); }
    void didChangeProcessTime(float seconds) override { info()->updateTurnMeter(seconds); }
    void didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) override;
    void didStabbedHoleSomeoneSuccess(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) override;
    void didStabbedHoleSomeoneFaild(ZRMBattleHoleData* hole, ZRMBattlePlayer* player, ZRMSTABRESULT result) override;
    void didUseSkill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket, ZRMSKILLRESULT result) override;
    void didUseSkillEnd(ZRMBattlePlayer* player, ZRMSKILLSOCKET socket) override;
    void didRefreshForContinue() override;

    // What the player does: ZRMBattleScene.cpp

    void didScrollTaru(TVLScrollView* view) override { info()->updateScrollMeter(scrollRatio(view)); }
    void onTool(ZRMBattleInfoLayer* info, ZRMBattleToolLayer* toolBar, ZRMSKILLSOCKET socket) override;
    void onEventHelpPlayEvent(ZRMHelpPlayLayer* book, ZRMHelpPlayEvent event) override;
    void onButtonAlert(ZRMAlertLayer* alert, int button) override;

    // The end: ZRMBattleSceneEnd.cpp

    void didEndFlyAnimation() override;
    void onEventBattleOver(ZRMBattleOverLayer* overlay, ZRMBattleOverEventType event) override;
    void didEndBattleEnded(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                           ZRMAPIResultType result) override;
    void didSockClose(bool byClient) override;
    void didSockError(int code) override;
    void didOnlineAPIError(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                           ZRMAPIResultType result) override;

private:
    static ZRMBattleManager& battle();
    static bool isSelf(const ZRMBattlePlayer* player);
    bool isEventBattle() const { return ZRMStageData::isEventStage(m_stage); }

    ZRMBattleBaseLayer* barrel() const { return child<ZRMBattleBaseLayer>(BarrelTag); }
    ZRMBattleInfoLayer* info() const { return child<ZRMBattleInfoLayer>(InfoTag); }
    ZRMBattleOverLayer* overlay() const { return child<ZRMBattleOverLayer>(OverlayTag); }

    // ZRMBattleScene.cpp
    void addLayers();
    void start();
    void enableBattleExitButton() { setExitButtonEnabled(true); }
    void disableBattleExitButton() { setExitButtonEnabled(false); }
    void setExitButtonEnabled(bool enabled);
    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }
    void openAlert(ZRMAlertLayer* alert, Alert kind, Object* info = nullptr);
    void confirm(Alert kind, const std::string& messageKey);
    void closeAlerts();
    void useTool(ZRMSKILLSOCKET socket);
    void pass();
    void leaveForHub();
    void restart();
    void detachFromOnlineClient();
    void playBGM() const;

    // ZRMBattleSceneEvents.cpp
    void pirateFound(bool byMe);
    void showSkillOfStab(const ZRMBattleHoleData& hole);
    void spendBossTurn();
    /// Silences the battle and keeps the player's hands off it.
    void freeze();

    // ZRMBattleSceneEnd.cpp
    void battleWin();
    void battleLose();
    void reportEnd();
    void reloadStatusWithCallBack();
    void didEndAPIBattleEndedSuccess();
    void endCallFailed();

    static bool shouldContinueReady() { return !isOnlineBattle(); }
    using ContinueMode = ZRMBattleSceneOnBattleContinueMode;
    void onBattleContinueReady() { sendContinue(api::onBattleContinue, ContinueMode::Ready); }
    void onBattleBossContinueReady() { sendContinue(api::onBattleBossContinue, ContinueMode::Ready); }
    void onBattleEventContinueReady() { sendContinue(api::onBattleEventContinue, ContinueMode::Ready); }
    void onBattleContinue() { sendContinue(api::onBattleContinue, ContinueMode::CarryOut); }
    void onBattleBossContinue() { sendContinue(api::onBattleBossContinue, ContinueMode::CarryOut); }
    void onBattleEventContinue() { sendContinue(api::onBattleEventContinue, ContinueMode::CarryOut); }
    void sendContinue(const api::Operation& operation, ContinueMode mode);
    /// The three families answer alike.
    void onBattleContinueReadyComp();
    void onBattleContinueComp();
    void gameContinue();

    /// For the scene's own calls: whatever goes wrong gets the scene's alert.
    CallOptions ownAlerts();
    void showCallProblem(const CallOutcome& outcome);
    void showNGAlert(ZRMAPIRequest* request);
    void showAlertMaintenance(const Json& answer, ZRMAPIRequest* request);
    void showAlertSelectStageOnlineError(int code);

    Ref<ZRMStageData> m_stage;
    /// By the time the scene goes, a restart may have dropped these, or another battle may be listening to them.
    Weak<ZRMBattleManager> m_engine;
    Weak<ZRMBattleOnlineManager> m_onlineClient;
    ServerCaller m_server{this, {.tag = DialogTag}};
    /// The scene leaves when both the banner has been tapped and the server has answered; one of the two has happened.
    bool m_endEventSeen = false;
    /// After a failure it leaves as soon as the server has answered.
    bool m_endApiFailed = false;
    /// A win or a paid continue hangs on the call under way, and would be lost by a restart.
    bool m_isAtStake = false;
    /// The request that an alert last sent again.
    Ref<ZRMAPIRequest> m_retried;
};
