// The map's popups: those of the stages, and the way from too little stamina to a refill.

#include "map/ZRMMapLayer.h"

#include "battle/ZRMBattleManagerHelper.h"
#include "data/ZRMBossStageData.h"
#include "data/ZRMStatusManager.h"

// Opens nothing for a null popup, which is what `create` gives when the stage does not suit the
// popup. The listener is set before the popup opens, so its first event already has somewhere to
// go. The template's body is in this source file, so a call from another one would not find it to
// instantiate.
template <class Popup>
void ZRMMapLayer::openPopup(Popup* popup, Tag tag) {
    if (!popup) return;
    popup->setDelegate(this);
    popup->open(this, tag);
}

// The battle type is set before any popup opens or the delegate hears of the stage, because the
// delegate relies on it. Online is asked first, so an online stage gets the waiting room whatever
// its data class. The delegate hears of an online stage even when `ableToGoBattle` says no and no
// room opens; for the other kinds it waits for the popup's battle button.
void ZRMMapLayer::selectStage(ZRMMapStageIconLayer* icon) {
    ZRMStageData* stage = icon->getStage();
    if (stage->isOnlineStage()) {
        ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Online);
        if (ZRMStatusManager::ableToGoBattle()) openPopup(ZRMMapStageOnlineDetailLayer::create(stage), OnlineDetailTag);
        if (m_delegate) m_delegate->onEventMapSelectStageOnline(this, stage);
    } else if (const auto* boss = dynamic_cast<ZRMBossStageData*>(stage)) {
        // Both turn counters start from the stage's own figure: a boss with 5 turns gives a
        // maximum of 5 and a count of 5. The result goes back to `None`, so that nothing from an
        // earlier battle carries over.
        ZRMBattleManagerHelper::setBossTurnCountMax(boss->getTurnCount());
        ZRMBattleManagerHelper::setBossTurnCount(boss->getTurnCount());
        ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::None);
        ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Boss);
        openPopup(ZRMMapBossStageDetailLayer::create(stage), StageDetailTag);
    } else {
        ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Normal);
        openPopup(ZRMMapStageDetailLayer::create(stage), StageDetailTag);
    }
}

// Closing works without a delegate; everything else needs one. Battle and treasure events leave
// the popup open, so `hideDetail` can still find it by its tag if the battle is refused.
void ZRMMapLayer::onEventMapStageDetail(ZRMMapStageDetailLayer* popup, ZRMMapStageDetailEventType event) {
    using enum ZRMMapStageDetailEventType;
    if (event == Close) popup->closeWithAnim();
    if (!m_delegate) return;
    if (event == Battle) m_delegate->onEventMapSelectStage(this, popup->getStage());
    if (event == EventBattle) m_delegate->onEventMapSelectStageEvent(this, popup->getStage());
    if (event == Treasure) m_delegate->onEventMapSelectStageTreasure(this, popup->getStage());
}

void ZRMMapLayer::onEventMapBossStageDetail(ZRMMapBossStageDetailLayer* popup, ZRMMapBossStageDetailEventType event) {
    using enum ZRMMapBossStageDetailEventType;
    if (event == Close) popup->closeWithAnim();
    if (!m_delegate) return;
    if (event == Battle) m_delegate->onEventMapSelectStageBoss(this, popup->getStage());
    if (event == Treasure) m_delegate->onEventMapSelectStageTreasure(this, popup->getStage());
}

// Ordinary and boss popups share `StageDetailTag`, so the lookup uses their common base,
// `PopupFrame`. With no popup open this does nothing.
void ZRMMapLayer::hideDetail() {
    if (auto* popup = child<PopupFrame>(StageDetailTag)) popup->closeWithAnim();
}

void ZRMMapLayer::onDetailIcon(ZRMToolsDetailCellLayer* row) {
    openPopup(ZRMToolsDetailLayer::create(row->getData()), ToolDetailTag);
}

void ZRMMapLayer::onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType /*event*/) {
    popup->hideWithAnim();
}

// The waiting room

void ZRMMapLayer::updateOnlineMember() {
    if (auto* room = child<ZRMMapStageOnlineDetailLayer>(OnlineDetailTag)) room->updateMember();
}

void ZRMMapLayer::hideOnlineDetail() {
    if (auto* room = child<PopupFrame>(OnlineDetailTag)) room->closeWithAnim();
}

// Whatever the event, the room closes and the delegate is told that the player left.
// `hideOnlineDetail` closes the same room without making that call.
void ZRMMapLayer::onEventMapStageOnlineDetail(ZRMMapStageOnlineDetailLayer* popup,
                                              ZRMMapStageOnlineDetailEventType /*event*/) {
    popup->closeWithAnim();
    if (m_delegate) m_delegate->onEventMapSelectStageDetailClose();
}

// A battle that the server refused

void ZRMMapLayer::hideDetailAndShowRatingAlert(int requiredRate, int rate) {
    // The alert waits for the length of the popup's fade, so that the two do not overlap. The
    // lambda copies both rates, since the parameters are gone by the time it runs.
    hideDetail();
    after(PopupFrame::FadeSeconds, [=, this] { showRatingAlert(requiredRate, rate); });
}

void ZRMMapLayer::showRatingAlert(int requiredRate, int rate) {
    ZRMAlertLayer::createBossRequireRate(this, requiredRate, rate)->open(this, RatingAlertTag, RatingAlert);
}

void ZRMMapLayer::hideDetailAndShowKnifeRecommend() {
    hideDetail();
    after(PopupFrame::FadeSeconds, [this] { showKnifeRecommend(); });
}

void ZRMMapLayer::showKnifeRecommend() {
    openPopup(ZRMMapKnifeRecommendLayer::create(), KnifeRecommendTag);
}

// The prompt closes on every event. `Use` spends nothing yet: it only opens the confirmation, and
// the request goes out from there on `Yes`.
void ZRMMapLayer::onEventKnifeRecommend(ZRMMapKnifeRecommendLayer* prompt, ZRMMapKnifeRecommendEventType event) {
    prompt->closeWithAnim();
    if (event == ZRMMapKnifeRecommendEventType::Buy && m_delegate) m_delegate->onMKShop();
    if (event == ZRMMapKnifeRecommendEventType::Use) showRecoverConfirm();
}

// The refill

void ZRMMapLayer::showRecoverConfirm() {
    openPopup(ZRMMapStaminaRecoverConfirmLayer::create(), RecoverConfirmTag);
}

void ZRMMapLayer::onEventStaminaRecoverConfirm(ZRMMapStaminaRecoverConfirmLayer* dialog,
                                               ZRMMapStaminaRecoverConfirmEventType event) {
    dialog->closeWithAnim();
    if (event == ZRMMapStaminaRecoverConfirmEventType::Yes) _onStaminaRecoverFull();
}

// Whatever comes of the refill, even no answer at all, the status is reloaded: the knife may have been spent, and the
// status bar must not show what the server no longer holds.
void ZRMMapLayer::_onStaminaRecoverFull() {
    // A failure takes the same road as a success, but hands its request on so that the alert can
    // follow the reload. Returning true reports the problem as dealt with here, which leaves the
    // alerts of `m_server` to the free status reload.
    const auto onProblem = [this](const CallOutcome& outcome) {
        _reloadStatus(outcome.request);
        return true;
    };
    m_server.send(api::onStaminaRecoverFull, {}, [this](const Json&) { _reloadStatus(); }, {.onProblem = onProblem});
}

// The `Ref` keeps the failed request alive until the status arrives, because the alert is built
// from it. After a successful refill it is null and no alert follows.
void ZRMMapLayer::_reloadStatus(ZRMAPIRequest* failedRefill) {
    m_server.reloadStatus([this, failed = Ref(failedRefill)] { _getStatusComp(failed); });
}

// The answer comes later, when the map may have left the screen, hence the check before the
// delegate is called. The delegate goes first, so the figures are refreshed before the alert
// covers them.
void ZRMMapLayer::_getStatusComp(const ZRMAPIRequest* failedRefill) {
    if (m_delegate && isOnStage()) m_delegate->onMenuStatusUpdate();
    if (failedRefill) _showNGAlert(failedRefill);
}

void ZRMMapLayer::_showNGAlert(const ZRMAPIRequest* request) {
    ZRMAlertLayer::createAPING(request, localized("message_connection_error"), this, false)
        ->open(this, RefusalAlertTag, RefusalAlert);
}

void ZRMMapLayer::onButtonAlert(ZRMAlertLayer* alert, int /*index*/) {
    // Even the retry button only closes: a refill that is sent again could cost a second knife.
    alert->hideAlertWithAnim();
}
