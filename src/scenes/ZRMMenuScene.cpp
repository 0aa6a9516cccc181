/*
 * Builds the hub's fixed frame and swaps the home screens inside its container. A switch enters
 * through goTo, whose leaveFor puts the new type into ZRMMenuManager. Then changeMainLayerStart,
 * changeMainLayer and changeMainLayerEnd follow one another, each of the later two called when a
 * fade ends. The type has to be stored before the fade starts, because changeMainLayer reads it
 * back from the manager. During init there is no fade sheet, so changeMainLayer puts the first
 * screen up at once and the end step is not needed.
 */
#include "scenes/ZRMMenuScene.h"

#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "data/ZRMDataRetainer.h"
#include "engine/core/NotificationCentre.h"
#include "map/ZRMMapLayer.h"
#include "map/ready/ZRMReadyLayer.h"
#include "menus/operator/ZRMOperaterLayer.h"
#include "menus/other/ZRMOtherLayer.h"
#include "menus/treasure/ZRMTreasureLayer.h"
#include "scenes/hub/ZRMMenuStatusLayer.h"
#include "tools/box/ZRMToolsLayer.h"
#include "tools/gacha/ZRMGachaLayer.h"

namespace {

constexpr float FadeSeconds = 0.2f;

ZRMMenuManager* menu() {
    return ZRMMenuManager::sharedManager();
}

std::optional<ZRMHelpPlayType> firstUseHelpOf(ZRMMenuType screen) {
    if (screen == ZRMMenuTypeReady) return ZRMHelpPlayType::Ready;
    if (screen == ZRMMenuTypeTools) return ZRMHelpPlayType::Tool;
    return std::nullopt;
}

} // namespace

Scene* ZRMMenuScene::scene() {
    Scene* scene = Scene::create();
    addTo(scene, create(), 0);
    return scene;
}

ZRMMenuScene::~ZRMMenuScene() {
    // The observer added in init captures this scene, so it must not outlive it.
    NotificationCentre::removeObserver(this);
}

bool ZRMMenuScene::init() {
    setSize(windowSize());
    addTo(addTo(this, emptyView(), BackTag), fileSprite("zrm_r_menu_back.png"), 0, size().centre());
    addTo(this, emptyView(), ContainerTag);
    addTo(this, ZRMMenuStatusLayer::create(), StatusBarTag, {0, height()}, Anchor::TopLeft);
    ZRMMenuButtonLayer* tabs = addTo(this, listenTo(ZRMMenuButtonLayer::create()), TabBarTag);
    tabs->setPosShow(tabs->position());
    tabs->setIsShown(true);

    if (menu()->isShowBattleResult()) {
        // Cleared before the dialogs open, so that the next hub to be built does not show the same
        // result again.
        menu()->setShowBattleResult(false);
        showBattleResult();
    } else {
        showAlertReLogin();
    }
    ZRMSoundUtils::getInstance()->playBGM_Menu(true);
    changeMainLayer();
    greet();

    updateStamina();
    NotificationCentre::addObserver(this, "pushcancel", [this](Object*) { applyNotificationPermitChange(); });
    // The observer hears only what is posted from now on, so a permission that is already on is
    // applied directly.
    if (ZRMDataRetainer::getInstance()->getPushPermission() == ZRMDataRetainer::PushOn) applyNotificationPermitChange();
    return true;
}

ZRMMenuStatusLayer* ZRMMenuScene::statusBar() const {
    return child<ZRMMenuStatusLayer>(StatusBarTag);
}

void ZRMMenuScene::onMenuStatusUpdate() {
    statusBar()->update();
    statusBar()->displayMagicKnifeNum(ZRMStatusManager::sharedManager()->getMagicKnifeCount());
    updateStamina();
}

void ZRMMenuScene::onMenuButton(ZRMMenuButtonLayer* bar, ZRMMenuType type) {
    if (goTo(type)) bar->updateIcon();
}

void ZRMMenuScene::onMKShop() {
    goTo(ZRMMenuTypeShop);
}

// The old type is read first because leaveFor overwrites it. Going from the map to the shop leaves
// the shop as the current type and the map as the previous one; a refused switch leaves the
// previous type alone.
bool ZRMMenuScene::goTo(ZRMMenuType type) {
    const ZRMMenuType left = menu()->getNowMenuType();
    if (!leaveFor(type)) return false;
    menu()->setPrevMenuType(left);
    return true;
}

bool ZRMMenuScene::leaveFor(ZRMMenuType type) {
    const ZRMMenuType left = menu()->getNowMenuType();
    if (type == left) return false;
    // The switch does not wait for the server to confirm the slots.
    if (left == ZRMMenuTypeReady && !ZRMToolManager::sharedManager()->saveReadyData(this)) return false;

    menu()->setNowMenuType(type);
    changeMainLayerStart();
    // Tested against the saved type, since the manager already names the new screen.
    if (left == ZRMMenuTypeMap && isOnlineBattle()) leaveOnlineRoom();
    return true;
}

void ZRMMenuScene::changeMainLayerStart() {
    removeChildByTag(FadeTag);
    TVLButtonView* fade = addTo(this, TVLButtonView::buttonWithFile("zrm_r_menu_black.png", nullptr), FadeTag);
    fade->setOpacity(0);
    fade->getSprite()->run(act::sequence({act::fadeIn(FadeSeconds), act::call([this] { changeMainLayer(); })}));
    // The black sheet has z-order 3, above the container at 2 but below the bars at 6 and 7. It
    // does not cover the tab bar, which is therefore switched off until changeMainLayerEnd.
    tabBar()->m_bTouchEnabled = false;
}

void ZRMMenuScene::changeMainLayer() {
    Node* container = childByTag(ContainerTag);
    container->removeAllChildren();
    tabBar()->show(); // a screen that hid it may have been left by way of the status bar
    addTo(container, createHomeScreen(menu()->getNowMenuType()), HomeScreenTag, {});
    if (const auto help = firstUseHelpOf(menu()->getNowMenuType()); help && isHelpDue(*help)) preloadHelp(*help);

    if (auto* fade = child<TVLButtonView>(FadeTag)) {
        fade->getSprite()->run(act::sequence({act::fadeOut(FadeSeconds), act::call([this] { changeMainLayerEnd(); })}));
    }
}

void ZRMMenuScene::changeMainLayerEnd() {
    removeChildByTag(FadeTag);
    tabBar()->m_bTouchEnabled = true;
}

Node* ZRMMenuScene::createHomeScreen(ZRMMenuType type) {
    switch (type) {
    case ZRMMenuTypeMap: return listenTo(ZRMMapLayer::create());
    case ZRMMenuTypeReady: return ZRMReadyLayer::create();
    case ZRMMenuTypeTools: return listenTo(ZRMToolsLayer::create());
    case ZRMMenuTypeTreasure: return ZRMTreasureLayer::create();
    case ZRMMenuTypeTreasureCategory: return createTreasureCategoryScreen();
    case ZRMMenuTypeOther: return listenTo(ZRMOtherLayer::create());
    case ZRMMenuTypeOperater: return listenTo(ZRMOperaterLayer::create());
    case ZRMMenuTypeGacha: return listenTo(ZRMGachaLayer::create());
    case ZRMMenuTypeShop: return createShop();
    }
    return nullptr;
}

void ZRMMenuScene::onMenuSlide() {
    constexpr float Seconds = 0.2f;
    constexpr float Handle = 20; // what stays in sight of a bar that has slid away
    const auto slide = [](Node* bar, float x) {
        // Stops a slide that is still running, so that a quick second tap starts from where the
        // bar is now instead of competing with the first move.
        bar->stopAllActions();
        bar->run(act::moveTo(Seconds, {x, bar->position().y}));
    };
    m_menuSlid = !m_menuSlid;
    // The bars take turns. With a hub 480 wide and a tab bar 100 wide, sliding puts the status bar
    // at 20 - 100 = -80 and the tab bar at 380; sliding back puts them at 0 and 460.
    slide(statusBar(), m_menuSlid ? Handle - tabBar()->width() : 0);
    slide(tabBar(), width() - (m_menuSlid ? tabBar()->width() : Handle));
}
