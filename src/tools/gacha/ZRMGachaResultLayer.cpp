/*
 * Shows the won tool in a popup and tidies up after the show once the popup is closed. The close
 * event first unloads the animation and its textures, then hides the popup with an action that
 * reports Closed and stops the sound effects. The names of the textures come from the gacha
 * screen, which the stage looks up through the node tree.
 */
#include "tools/gacha/ZRMGachaResultLayer.h"

#include "app/ZRMSoundUtils.h"
#include "engine/animation/AnimationCache.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "tools/gacha/GachaFiles.h"
#include "tools/gacha/ZRMGachaLayer.h"

bool ZRMGachaResultLayer::init(ZRMGachaToolData* draw) {
    if (!draw) return false;
    setGachaToolData(draw);
    ZRMToolsDetailLayer* popup = ZRMToolsDetailLayer::create(ZRMToolData::create(draw->getToolID(), draw->getLevel()));
    popup->setDelegate(this);
    popup->open(this, Popup);
    ZRMSoundUtils::getInstance()->playEffect_BattleCheer();
    return true;
}

void ZRMGachaResultLayer::onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) {
    if (event != ZRMToolsDetailEventType::Close) return;
    // Has to come before the delegate is told: the listener may take this stage out of the tree,
    // and the way up to the screen would be lost.
    unloadAnimation();
    popup->hideWithAnim(this, act::call([this] { delegateCloseButtonPressed(); }));
}

void ZRMGachaResultLayer::unloadAnimation() {
    AnimationCache::shared().unload(Files::fullPath(gacha::AnimationFile));
    const auto* screen = dynamic_cast<ZRMGachaLayer*>(parent() ? parent()->parent() : nullptr);
    // Without a gacha screen two levels up, only the animation is unloaded and the pictures stay
    // in the cache.
    if (!screen) return;
    for (const std::string& file : screen->getAnimTexFilenames()) TextureCache::shared().remove(file);
}

void ZRMGachaResultLayer::delegateCloseButtonPressed() {
    if (m_delegate) m_delegate->onEventGachaResultLayer(this, ZRMGachaResultLayerEvent::Closed);
    ZRMSoundUtils::getInstance()->stopAllEffect();
}
