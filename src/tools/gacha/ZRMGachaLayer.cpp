/*
 * Runs the gacha screen as a round of three stages in one container: prepare, animation, result,
 * and prepare again. Between the first two it loads the animation's pictures. The draw is kept in
 * `m_draw`, since the stage that made it is gone by the time the result is shown.
 */
#include "tools/gacha/ZRMGachaLayer.h"

#include "api/ZRMAPI.h"
#include "app/ZRMAnimUtils.h"
#include "engine/render/TextureCache.h"

bool ZRMGachaLayer::init() {
    setSize(windowSize());
    addTo(this, fileSprite("zrm_r_other.png"), Background, {0, height()}, Anchor::TopLeft);
    addTo(this, emptyView(size()), Container);
    showPrepareLayer();
    return true;
}

template <class Stage>
Stage* ZRMGachaLayer::addStage(Stage* stage, StageTag tag) {
    stage->setDelegate(this);
    return addTo(container(), stage, tag);
}

void ZRMGachaLayer::showPrepareLayer() {
    container()->removeAllChildren();
    addStage(ZRMGachaPrepareLayer::create(), PrepareStage);
}

void ZRMGachaLayer::onEventGachaPrepareLayer(ZRMGachaPrepareLayer* prepare, ZRMGachaPrepareLayerEvent event) {
    switch (event) {
    case ZRMGachaPrepareLayerEvent::DrawAccepted: return report(ZRMGachaLayerEvent::HideTabBar);
    case ZRMGachaPrepareLayerEvent::StatusReloaded: return report(ZRMGachaLayerEvent::StatusChanged);
    case ZRMGachaPrepareLayerEvent::BuyPressed: return report(ZRMGachaLayerEvent::OpenShop);
    case ZRMGachaPrepareLayerEvent::StartAnimation: m_draw = prepare->getGachaToolData(); return loadAnimFiles();
    }
}

void ZRMGachaLayer::loadAnimFiles() {
    // Without the reset, a second draw would count on from the old total and never meet the number
    // of pictures.
    m_loadedCount = 0;
    // A picture that cannot be loaded counts too: the draw is paid for, so the show must go on.
    for (const std::string& file : m_pictures) {
        // The callback holds a reference, so the layer lives until its last picture has reported.
        TextureCache::shared().loadAsync(file, [self = Ref(this)](Texture*) { self->didEndLoadGachaAnimFiles(); });
    }
}

void ZRMGachaLayer::didEndLoadGachaAnimFiles() {
    if (++m_loadedCount != m_pictures.size()) return;
    // The loading sign goes even if the player has left the screen; only the show depends on being
    // on stage.
    ZRMAPI::sharedInstance()->hideLoading();
    if (isOnStage()) showAnimLayer();
}

void ZRMGachaLayer::showAnimLayer() {
    ZRMGachaAnimLayer* anim = ZRMGachaAnimLayer::create(m_draw);
    // Without an animation the player still gets to see the tool.
    if (!anim) return showResultLayer();

    addStage(anim, AnimStage)->setPosition({0, layout::BottomBar.height});
    // The idle barrel is shown during the slide, and the show starts when the slide is over.
    anim->stand();
    ZRMAnimUtils::viewSlideChangeNext(container()->child<TVLView>(PrepareStage), anim, true,
                                      act::call([anim] { anim->didEndViewChangeMove(); }));
}

void ZRMGachaLayer::onEventGachaAnimLayer(ZRMGachaAnimLayer* /*anim*/, ZRMGachaAnimLayerEvent event) {
    if (event == ZRMGachaAnimLayerEvent::Ended) showResultLayer();
}

void ZRMGachaLayer::showResultLayer() {
    container()->removeAllChildren();
    addStage(ZRMGachaResultLayer::create(m_draw), ResultStage);
    // The bar was hidden when the draw was accepted. The show and the skipped show both end here,
    // so it comes back either way.
    report(ZRMGachaLayerEvent::ShowTabBar);
}

void ZRMGachaLayer::onEventGachaResultLayer(ZRMGachaResultLayer* /*result*/, ZRMGachaResultLayerEvent event) {
    if (event == ZRMGachaResultLayerEvent::Closed) showPrepareLayer();
}

void ZRMGachaLayer::report(ZRMGachaLayerEvent event) {
    if (m_delegate) m_delegate->onEventGachaLayer(this, event);
}
