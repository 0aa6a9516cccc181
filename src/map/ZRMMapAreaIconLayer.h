#pragma once

#include "data/ZRMAreaData.h"
#include "map/MapIcon.h"

class ZRMMapAreaIconLayer;

class ZRMMapAreaIconLayerDelegate {
public:
    virtual void onArea(ZRMMapAreaIconLayer* /*icon*/) {}

protected:
    ~ZRMMapAreaIconLayerDelegate() = default;
};

/// An area as a small island on the chart, drawn by how far the player has come in it. The icon of a hidden area is
/// empty and has no size.
class ZRMMapAreaIconLayer : public MapIcon {
public:
    static ZRMMapAreaIconLayer* create(ZRMAreaData* area) { return make<ZRMMapAreaIconLayer>(area); }
    bool init(ZRMAreaData* area);

    void setDelegate(ZRMMapAreaIconLayerDelegate* delegate) { m_delegate = delegate; }
    ZRMAreaData* getArea() const { return m_area; }
    /// Null for a hidden area.
    Sprite* getSprite() const { return child<Sprite>(Picture); }

    /// Blinks until it is next pressed.
    void highLight();

private:
    enum Tag { Picture = 1, Button };

    void onTap(int tag) override;

    Ref<ZRMAreaData> m_area;
    ZRMMapAreaIconLayerDelegate* m_delegate = nullptr;
};
