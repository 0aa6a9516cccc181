#pragma once

#include "data/ZRMStageData.h"
#include "map/MapIcon.h"

class ZRMMapStageIconLayer;

class ZRMMapStageIconLayerDelegate {
public:
    virtual void onStage(ZRMMapStageIconLayer* /*icon*/) {}

protected:
    ~ZRMMapStageIconLayerDelegate() = default;
};

/// A stage on its island: a barrel and a name plate. Where the stage has treasures, a row of signs on the plate shows
/// which of them the player owns. Without a listener the icon is only a picture.
class ZRMMapStageIconLayer : public MapIcon {
public:
    enum Tag { Marker = 1, NamePlate, RareSign, FirstNormalSign, Button = 10 };

    static ZRMMapStageIconLayer* create(ZRMStageData* stage, ZRMMapStageIconLayerDelegate* delegate = nullptr) {
        return make<ZRMMapStageIconLayer>(stage, delegate);
    }
    bool init(ZRMStageData* stage, ZRMMapStageIconLayerDelegate* delegate);

    ZRMStageData* getStage() const { return m_stage; }

private:
    void addTreasureSigns(const Rect& plate);
    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return m_delegate ? TapSound::Before : TapSound::None; }

    Ref<ZRMStageData> m_stage;
    ZRMMapStageIconLayerDelegate* m_delegate = nullptr;
};
