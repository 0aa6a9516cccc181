#pragma once

#include "data/ZRMAreaData.h"
#include "map/ZRMMapStageIconLayer.h"

class ZRMMapStageLayerDelegate {
public:
    virtual void selectStage(ZRMMapStageIconLayer* /*icon*/) {}

protected:
    ~ZRMMapStageLayerDelegate() = default;
};

/// One area from close by: its island, with an icon for every stage that the player may play.
class ZRMMapStageLayer : public TVLView, public ZRMMapStageIconLayerDelegate {
public:
    static ZRMMapStageLayer* create(ZRMAreaData* area) { return make<ZRMMapStageLayer>(area); }
    explicit ZRMMapStageLayer(ZRMAreaData* area) : m_area(area) {}

    void setDelegate(ZRMMapStageLayerDelegate* delegate) { m_delegate = delegate; }
    /// Builds the island, once, on the lower edge of a chart of that size, and pops it up.
    void prepare(Size size);
    void hideAnim();

    void onStage(ZRMMapStageIconLayer* icon) override;

private:
    enum Tag { Island = 1, Icon, Particles = 4 };

    void addIcon(ZRMStageData* stage);
    void didEndShowIconAnim(ZRMMapStageIconLayer* icon) { icon->m_bTouchEnabled = true; }
    static void playPop();

    Ref<ZRMAreaData> m_area;
    ZRMMapStageLayerDelegate* m_delegate = nullptr;
};
