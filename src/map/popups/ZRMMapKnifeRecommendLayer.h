#pragma once

#include "app/ui/PopupFrame.h"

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
class ZRMMapKnifeRecommendLayer : public PopupFrame {
public:
    enum Tag { UseAnimation = 102, BuyAnimation, UseButton, BuyButton };

    static ZRMMapKnifeRecommendLayer* create() { return make<ZRMMapKnifeRecommendLayer>(); }
    bool init() override;

    void setDelegate(ZRMMapKnifeRecommendLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void addChoice(const std::string& section, Tag animationTag, Tag buttonTag, float x);
    void onTap(int tag) override;

    ZRMMapKnifeRecommendLayerDelegate* m_delegate = nullptr;
};
