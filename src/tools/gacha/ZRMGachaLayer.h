/*
 * Declares the view that listens to all three gacha stages through their delegate interfaces and
 * reports to a single delegate of its own. The stages are children of a container node rather than
 * of the screen itself, and the result stage relies on that depth: it finds this screen as its
 * parent's parent. From there it reads the list of picture names, to drop those textures from the
 * cache.
 */
#pragma once

#include "tools/gacha/GachaFiles.h"
#include "tools/gacha/ZRMGachaAnimLayer.h"
#include "tools/gacha/ZRMGachaLayerDelegate.h"
#include "tools/gacha/ZRMGachaPrepareLayer.h"
#include "tools/gacha/ZRMGachaResultLayer.h"

/// The gacha's home screen. It goes round its three stages: the offer, the show and the result. The show's pictures are
/// loaded in the background, under the loading overlay of the draw.
class ZRMGachaLayer : public TVLView,
                      public ZRMGachaPrepareLayerDelegate,
                      public ZRMGachaAnimLayerDelegate,
                      public ZRMGachaResultLayerDelegate {
public:
    static ZRMGachaLayer* create() { return make<ZRMGachaLayer>(); }
    bool init() override;

    void setDelegate(ZRMGachaLayerDelegate* delegate) { m_delegate = delegate; }
    const std::vector<std::string>& getAnimTexFilenames() const { return m_pictures; }

private:
    enum Tag { Background = 1, Container };
    enum StageTag { PrepareStage = 1, AnimStage, ResultStage };

    void onEventGachaPrepareLayer(ZRMGachaPrepareLayer* prepare, ZRMGachaPrepareLayerEvent event) override;
    void onEventGachaAnimLayer(ZRMGachaAnimLayer* anim, ZRMGachaAnimLayerEvent event) override;
    void onEventGachaResultLayer(ZRMGachaResultLayer* result, ZRMGachaResultLayerEvent event) override;

    // A stage has to stay exactly one node below the screen. With another level in between, the
    // result stage would not find the screen and would leave the pictures cached.
    Node* container() const { return childByTag(Container); }
    template <class Stage>
    Stage* addStage(Stage* stage, StageTag tag);

    void showPrepareLayer();
    void loadAnimFiles();
    void didEndLoadGachaAnimFiles();
    void showAnimLayer();
    void showResultLayer();
    void report(ZRMGachaLayerEvent event);

    ZRMGachaLayerDelegate* m_delegate = nullptr;
    // Const and filled once per object, so the names that the result stage removes do not change
    // during the life of the screen.
    const std::vector<std::string> m_pictures = gacha::animationPictures();
    std::size_t m_loadedCount = 0;
    Ref<ZRMGachaToolData> m_draw;
};
