#pragma once

#include "map/popups/KnifePrompt.h"

class ZRMMapStaminaRecoverConfirmLayer;

enum class ZRMMapStaminaRecoverConfirmEventType { No = 1, Yes = 2 };

class ZRMMapStaminaRecoverConfirmLayerDelegate {
public:
    virtual void onEventStaminaRecoverConfirm(ZRMMapStaminaRecoverConfirmLayer* /*dialog*/,
                                              ZRMMapStaminaRecoverConfirmEventType /*event*/) {}

protected:
    ~ZRMMapStaminaRecoverConfirmLayerDelegate() = default;
};

/// Asks whether to spend a magic knife on a full refill of stamina.
class ZRMMapStaminaRecoverConfirmLayer : public KnifePrompt {
public:
    static ZRMMapStaminaRecoverConfirmLayer* create() { return make<ZRMMapStaminaRecoverConfirmLayer>(); }
    bool init() override { return initWithQuestion("zrm_r_ready_charge_use_back"); }

    void setDelegate(ZRMMapStaminaRecoverConfirmLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void onTap(int tag) override {
        using enum ZRMMapStaminaRecoverConfirmEventType;
        if (m_delegate) m_delegate->onEventStaminaRecoverConfirm(this, tag == YesButton ? Yes : No);
    }

    ZRMMapStaminaRecoverConfirmLayerDelegate* m_delegate = nullptr;
};
