#pragma once

#include "map/ZRMMapAreaIconLayer.h"

class ZRMMapAreaLayerDelegate {
public:
    virtual void selectArea(ZRMMapAreaIconLayer* /*icon*/) {}

protected:
    ~ZRMMapAreaLayerDelegate() = default;
};

/// The map's overview: the areas of all families drop onto the chart one after another, and a route is drawn to each
/// that the player has reached.
class ZRMMapAreaLayer : public TVLView, public ZRMMapAreaIconLayerDelegate {
public:
    /// How long the chosen area takes to spin away.
    static constexpr float SelectSeconds = 0.5f;

    static ZRMMapAreaLayer* create() { return make<ZRMMapAreaLayer>(); }
    /// Where the lower left corner of the area's icon comes to rest.
    static Vec2 placeOf(const ZRMAreaData* area);

    void setDelegate(ZRMMapAreaLayerDelegate* delegate) { m_delegate = delegate; }
    /// Builds the icons and the routes, once, for a chart of that size.
    void prepare(Size viewSize);
    /// How wide the chart must be to hold the icons.
    float getWidth() const { return m_width; }
    /// Null for an area that is hidden.
    ZRMMapAreaIconLayer* getAreaIconByAreaID(int areaId) const;

    /// The routes and all the other icons vanish.
    void hideAnim(ZRMMapAreaIconLayer* selected);
    /// The icon spins away to the middle of the chart's lower edge, where its island then grows.
    void selectAnim(ZRMMapAreaIconLayer* selected, Size size);

    void onArea(ZRMMapAreaIconLayer* icon) override;

private:
    /// An area's index among all areas, the hidden ones too, is added to these.
    enum Tag { FirstLine = 1, FirstIcon = 10000 };

    void addIcon(ZRMAreaData* area, int index, float chartHeight);
    void addLine(Vec2 from, Vec2 to, int index);
    void didEndShowIconAnim(ZRMMapAreaIconLayer* icon) { icon->setTouchEnable(true); }

    ZRMMapAreaLayerDelegate* m_delegate = nullptr;
    Array<ZRMMapAreaIconLayer> m_icons;
    Array<Node> m_lines;
    float m_width = 0;
};
