/*
 * Runs the battle screen from set-up to departure. init registers with the engine and, online,
 * with the online client, then stacks the layers and starts the count-down, which may first wait
 * for the help book. Taps on the tool bar and the exit button do nothing by themselves: they open
 * an alert, and the alert's tag tells onButtonAlert what a yes means. The scene leaves through
 * leaveForHub or, after a failure, through restart, and the destructor withdraws it from both
 * delegates.
 */
#include "scenes/battle/ZRMBattleScene.h"

#include "app/ZRMSceneUtil.h"
#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle_ui/barrel/BarrelPictures.h"
#include "engine/animation/AnimationCache.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "scenes/ZRMMenuScene.h"

namespace {

constexpr int CountDownFrom = 4;
/// A tool's effect waits for its alert to be out of the way.
constexpr float UseToolDelay = 0.18f;

/// These may be wanted at any stab, which is no time to read a file.
constexpr std::array LoadedAnimations{
    "flash/zrm_f_battle_tool_get.sam",        "flash/zrm_f_battle_hit_back.sam",
    "flash/zrm_f_battle_hit_front.sam",       "flash/zrm_f_tools_effect_38.sam",
    "flash/zrm_f_tools_effect_toolid_74.sam", "flash/zrm_f_tools_effect_toolid_75.sam",
    "flash/zrm_f_tools_effect_toolid_76.sam", "flash/zrm_f_battle_coin.sam",
    "flash/zrm_f_tools_effect_toolid_78.sam", "flash/zrm_f_tools_effect_03-05_07_18.sam",
};

/// What a tool's alert remembers for its answer.
struct ChosenSocket : Object {
    // Travels as the alert's user info. onButtonAlert casts it back without a check, so whatever
    // opens a UseToolAlert must attach one.
    explicit ChosenSocket(ZRMSKILLSOCKET chosen) : socket(chosen) {}
    ZRMSKILLSOCKET socket;
};

} // namespace

Scene* ZRMBattleScene::scene(ZRMStageData* stage) {
    Scene* scene = Scene::create();
    scene->addChild(create(stage));
    return scene;
}

// The order matters: addLayers needs m_stage, and reports such as coundDownChangeValue use the
// layers without a null check, so the layers must exist before start().
bool ZRMBattleScene::init(ZRMStageData* stage) {
    m_stage = stage;
    // Loads are paired with the unloads in the destructor, which walks the same list.
    for (const char* file : LoadedAnimations) AnimationCache::shared().load(Files::fullPath(file));
    setSize(windowSize());

    m_engine = &battle();
    m_engine->setDelegate(this);
    if (isOnlineBattle()) {
        // Stays null offline, and that is what onEnterFinished and detachFromOnlineClient test.
        m_onlineClient = ZRMBattleOnlineManager::sharedManager();
        m_onlineClient->setOnlineDelegate(this);
    }
    addLayers();
    start();
    return true;
}

void ZRMBattleScene::onEnterFinished() {
    ScreenView::onEnterFinished();
    if (m_onlineClient) m_onlineClient->didShowBattle();
}

ZRMBattleScene::~ZRMBattleScene() {
    detachFromOnlineClient();
    if (m_engine) m_engine->cancelDelegate(this);
    TextureCache::shared().removeUnused();
    for (const char* file : LoadedAnimations) AnimationCache::shared().unload(Files::fullPath(file));
}

// The exit button exists offline only and starts disabled; didChangeTurn enables it when the
// player's turn comes.
void ZRMBattleScene::addLayers() {
    add(ZRMBattleBaseLayer::create(m_stage), BarrelTag)->setDelegate(this);
    add(ZRMBattleInfoLayer::create(), InfoTag)->setDelegate(this);
    // Gives the scroll meter its first value. It reads the barrel and writes to the info layer, so
    // both must have been added.
    didScrollTaru(barrel()->getScrollView());
    if (!isOnlineBattle()) add(localizedButton("zrm_r_battle_exit"), ExitTag, {8, height() - 136}, Anchor::Left);
    disableBattleExitButton();
    add(ZRMBattleOverLayer::create(), OverlayTag)->setDelegate(this);
}

// The help book appears only offline, outside boss battles and when it is due. In that case the
// count-down is not started here but in onEventHelpPlayEvent.
void ZRMBattleScene::start() {
    if (isOnlineBattle() || isBossBattle() || !isHelpDue(ZRMHelpPlayType::Battle)) {
        battle().gameStartWithCount(CountDownFrom);
        return;
    }
    ZRMHelpPlayLayer* book = ZRMHelpPlayLayer::create(ZRMHelpPlayType::Battle);
    book->setDelegate(this);
    book->open(this, DialogTag);
}

// Whatever the event, the book closes and the battle begins, so this must remain the one follow-up
// to an opened book.
void ZRMBattleScene::onEventHelpPlayEvent(ZRMHelpPlayLayer* book, ZRMHelpPlayEvent /*event*/) {
    book->hideWithAnim();
    markHelpSeen(ZRMHelpPlayType::Battle);
    battle().gameStartWithCount(CountDownFrom);
}

ZRMBattleManager& ZRMBattleScene::battle() {
    return *ZRMBattleManagerHelper::getManager();
}

// False for null, even when there is no own player to compare with.
bool ZRMBattleScene::isSelf(const ZRMBattlePlayer* player) {
    return player && player == battle().getPlayerSelf();
}

// Measures how far the offset has gone beyond bottomMargin, as a share of the travel. With a
// getViewSize height of 2000, a bottomMargin of 200 and a view height of 480, travel is 2000 - 200
// - 290 - 480 = 1030: an offset of -200 gives 0, -715 gives 0.5 and -1230 gives 1. The result is
// not clamped, so an offset of 0 gives about -0.19.
float ZRMBattleScene::scrollRatio(const TVLScrollView* view) {
    if (!view) return 0;
    constexpr float TopMargin = 290, HiddenByTools = 80;
    const float bottomMargin =
        pictureSize(barrel::PlainBottom).height + ZRMBattleBaseLayer::GroundHeight - HiddenByTools;
    const float travel = view->getViewSize().height - bottomMargin - TopMargin - view->height();
    // Without room to scroll the answer is 1, which also avoids dividing by zero.
    return travel > 0 ? (-view->getViewOffset().y - bottomMargin) / travel : 1;
}

void ZRMBattleScene::playBGM() const {
    ZRMSoundUtils* sound = ZRMSoundUtils::getInstance();
    ZRMStageData::isBossStage(m_stage) ? sound->playBGM_Battle_Boss(true) : sound->playBGM_Battle(true);
}

// The exit button and the tool bar

void ZRMBattleScene::setExitButtonEnabled(bool enabled) {
    // Online there is no such button, yet the turn changes still call this.
    auto* button = child<TVLButtonView>(ExitTag);
    if (!button) return;
    button->setTouchEnable(enabled);
    button->setTouchDownEffectEnable(enabled);
    button->setColor(enabled ? Color::White : TVLButtonView::PressedTint);
}

void ZRMBattleScene::onTap(int tag) {
    if (tag == ExitTag) confirm(ExitAlert, "message_battle_end");
}

// Ignores the tap unless it is the player's own turn in a running game with no skill active.
// isSelf comes first because it also rules out a null player for the checks after it.
void ZRMBattleScene::onTool(ZRMBattleInfoLayer*, ZRMBattleToolLayer*, ZRMSKILLSOCKET socket) {
    const ZRMBattlePlayer* player = battle().getPlayerTurn();
    if (!isSelf(player) || battle().getPlayInfo() != ZRMPLAYINFO::Playing || player->hasActiveSkill()) return;
    const ZRMToolData* tool = socket == ZRMSKILLSOCKET::Friend ? nullptr : player->getBattleTool(socket);
    if (!tool) return;

    Alert kind = player->canPay(ZRMBattlePlayerUtils::skillOf(tool).cost) ? UseToolAlert : ToolTooDearAlert;
    // A spent gamble outranks the price: even a tool the player can pay for gets NoMoreToolsAlert,
    // whose answer does nothing.
    if (player->gambleState == ZRMGambleState::Spent) kind = NoMoreToolsAlert;
    openAlert(ZRMAlertLayer::createBattleSkill(tool, this), kind, make<ChosenSocket>(socket));
}

// Alerts

void ZRMBattleScene::openAlert(ZRMAlertLayer* alert, Alert kind, Object* info) {
    // The kind passed to open comes back through getAlertTag, and info through getUserInfo;
    // together they are all that onButtonAlert knows of the question.
    alert->setUserInfo(info);
    alert->open(this, DialogTag, kind);
}

void ZRMBattleScene::confirm(Alert kind, const std::string& messageKey) {
    openAlert(ZRMAlertLayer::create(localized("message_confirm"), localized(messageKey), ZRMAlertButtonTypeYes,
                                    ZRMAlertButtonTypeNo, this),
              kind);
}

// Looks for alerts by type, since DialogTag is shared with the help book and with other alerts.
void ZRMBattleScene::closeAlerts() {
    for (Node* node : children()) {
        if (auto* alert = dynamic_cast<ZRMAlertLayer*>(node)) alert->hideAlertWithAnim();
    }
}

// The first button counts as yes, so an alert's confirming button must be created first. The tag
// and user info are read after hiding has begun, which relies on the alert outliving that call.
void ZRMBattleScene::onButtonAlert(ZRMAlertLayer* alert, int button) {
    const bool yes = button == ZRMAlertButtonIndexFirst;
    alert->hideAlertWithAnim();
    switch (static_cast<Alert>(alert->getAlertTag())) {
    case UseToolAlert:
        if (yes) useTool(static_cast<ChosenSocket*>(alert->getUserInfo())->socket);
        break;
    case PassAlert:
        if (yes) pass();
        break;
    case ExitAlert:
        if (yes) leaveForHub();
        break;
    case RetryAlert:
        // Remembered before resending, so that showNGAlert can tell a second failure of the same
        // request from a first one. Any button but the first gives up and restarts.
        m_retried = static_cast<ZRMAPIRequest*>(alert->getUserInfo());
        return yes ? m_server.resend(m_retried) : restart();
    case MaintenanceAlert:
    case ConnectionLostAlert: return restart();
    case ToolTooDearAlert:
    case NoMoreToolsAlert: break;
    }
}

void ZRMBattleScene::useTool(ZRMSKILLSOCKET socket) {
    // The own player is looked up again when the delay is over, as there may be none by then.
    after(UseToolDelay, [socket] {
        if (ZRMBattlePlayer_Self* self = battle().getPlayerSelf()) self->useTool(socket);
    });
}

// Against a boss a pass costs two turns in all: with 5 left, the change to the boss's turn leaves
// 4 and the extra call leaves 3.
void ZRMBattleScene::pass() {
    if (ZRMBattlePlayer_Self* self = battle().getPlayerSelf()) self->pass();
    if (isBossBattle()) spendBossTurn(); // on top of the one that the boss's turn has just cost
}

// Leaving

void ZRMBattleScene::leaveForHub() {
    ZRMSoundUtils::getInstance()->stopAllEffect();
    ZRMSceneUtil::changeScene(ZRMMenuScene::scene());
}

void ZRMBattleScene::restart() {
    detachFromOnlineClient();
    barrel()->setDelegate(nullptr); // a flight may end during the fade, when there is no battle left to decide
    ZRMSceneUtil::restart();
}

// May run several times for one scene, for instance after a socket error and again in the
// destructor, because the pointer is kept.
void ZRMBattleScene::detachFromOnlineClient() {
    if (m_onlineClient) m_onlineClient->cancelOnlineDelegate(this);
}
