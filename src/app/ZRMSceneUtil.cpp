/*
 * Hands the running scene to the director and then makes it the base node of ZRMAPI and
 * ZRMTouchManager. A clean change empties the data managers and the notification centre first,
 * goes through the ordinary change, and silences the sound last.
 */
#include "app/ZRMSceneUtil.h"

#include "api/ZRMAPI.h"
#include "app/ZRMSoundUtils.h"
#include "app/ZRMTouchManager.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "data/ZRMBossStageManager.h"
#include "data/ZRMEventNoticeManager.h"
#include "data/ZRMMenuManager.h"
#include "data/ZRMNoticeManager.h"
#include "data/ZRMPresentManager.h"
#include "data/ZRMSmithManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMTreasureManager.h"
#include "engine/core/NotificationCentre.h"
#include "engine/scene/Director.h"
#include "scenes/ZRMTopScene.h"

namespace {

constexpr float FadeSeconds = 0.5f;

void makeHost(Scene* scene) {
    ZRMAPI::sharedInstance()->setBaseNode(scene);
    ZRMTouchManager::sharedManager()->setBaseNode(scene);
}

/// The online stages, the enemies, the shop's catalogue and the retained data stay as they are.
void purgeManagers() {
    // ZRMAPI, ZRMTouchManager and ZRMSoundUtils are not in this list; the clean change goes on to
    // use them.
    ZRMStageManager::purge();
    ZRMStageEventManager::purge();
    ZRMBossStageManager::purge();
    ZRMStatusManager::purge();
    ZRMNoticeManager::purge();
    ZRMMenuManager::purge();
    ZRMBattleManager::purge();
    ZRMBattleOnlineManager::purge();
    ZRMSmithManager::purge();
    ZRMToolManager::purge();
    ZRMTreasureManager::purge();
    ZRMEventNoticeManager::purge();
    ZRMPresentManager::purge();
}

} // namespace

void ZRMSceneUtil::startScene(Scene* scene) {
    Director::shared().runScene(scene);
    makeHost(scene);
}

void ZRMSceneUtil::changeScene(Scene* scene, ZRMSceneUtilChangeSceneAnimType /*animType*/) {
    Director::shared().replaceScene(scene, FadeSeconds);
    makeHost(scene);
}

void ZRMSceneUtil::changeSceneWithClean(Scene* scene, ZRMSceneUtilChangeSceneAnimType animType) {
    purgeManagers();
    // The caller has built the new scene by now, so observers that it added while being built are
    // dropped as well.
    NotificationCentre::purge();
    changeScene(scene, animType);
    ZRMSoundUtils::getInstance()->stopAllEffect();
    // This also forgets the track, so a later `start()` has nothing to play until new music is
    // chosen.
    ZRMSoundUtils::getInstance()->stopBGM();
}

Scene* ZRMSceneUtil::createTitleScene() {
    return ZRMTopScene::scene();
}
