#pragma once

#include "app/ui/PromptFrame.h"

class ZRMKnifeRecommendLayerForTBox;

enum class ZRMKnifeRecommendEventType { Close = 1, ToolBox, Extend };

class ZRMKnifeRecommendLayerForTBoxDelegate {
public:
    virtual void onEventKnifeRecommend(ZRMKnifeRecommendLayerForTBox* /*prompt*/,
                                       ZRMKnifeRecommendEventType /*event*/) {}

protected:
    ~ZRMKnifeRecommendLayerForTBoxDelegate() = default;
};

/// Offers the two ways out of an overfull tool box: extending it for a magic knife, or going there to make room. It
/// only reports the choice.
class ZRMKnifeRecommendLayerForTBox : public PromptFrame {
public:
    static ZRMKnifeRecommendLayerForTBox* create() { return make<ZRMKnifeRecommendLayerForTBox>(); }
    bool init() override;

    void setDelegate(ZRMKnifeRecommendLayerForTBoxDelegate* listener) { m_delegate = listener; }

private:
    enum Tag { Message = 102, ExtendButton, ToolBoxButton };

    void onTap(int tag) override;

    ZRMKnifeRecommendLayerForTBoxDelegate* m_delegate = nullptr;
};
