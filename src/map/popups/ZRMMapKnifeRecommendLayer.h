#pragma once

#include "map/popups/KnifePrompt.h"

class ZRMMapKnifeRecommendLayer;

enum class ZRMMapKnifeRecommendEventType { Close = 1, Buy = 2, Use = 3 };

class ZRMMapKnifeRecommendLayerDelegate {
public:
    virtual void onEventKnifeRecommend(ZRMMapKnifeRecommendLayer* /*prompt*/, ZRMMapKnifeRecommendEventType /*event*/) {
    }

protected:
    ~ZRMMapKnifeRecommendLayerDelegate() = default;
};

/// Tells the player that stamina is too low for the battle, and offers to refill it for a magic knife or to buy some.
class ZRMMapKnifeRecommendLayer : public KnifePrompt {
public:
    static ZRMMapKnifeRecommendLayer* create() { return make<ZRMMapKnifeRecommendLayer>(); }
    bool init() override { return initWithOffer("zrm_r_ready_charge_back"); }

    void setDelegate(ZRMMapKnifeRecommendLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void onTap(int tag) override {
        using enum ZRMMapKnifeRecommendEventType;
        if (m_delegate)
            m_delegate->onEventKnifeRecommend(this, tag == UseButton ? Use : tag == BuyButton ? Buy : Close);
    }

    ZRMMapKnifeRecommendLayerDelegate* m_delegate = nullptr;
};
