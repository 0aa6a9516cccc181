/*
 * Puts a yes-or-no question in a prompt and hands the answer to a delegate. init names the
 * pictures and the button tags, and onTap turns the tapped tag into an event. No knife is spent
 * here; acting on the answer is up to the delegate.
 */
#pragma once

#include "app/ui/PromptFrame.h"

class ZRMMapStaminaRecoverConfirmLayer;

enum class ZRMMapStaminaRecoverConfirmEventType { No = 1, Yes = 2 };

class ZRMMapStaminaRecoverConfirmLayerDelegate {
public:
    virtual void onEventStaminaRecoverConfirm(ZRMMapStaminaRecoverConfirmLayer* /*dialog*/,
                                              ZRMMapStaminaRecoverConfirmEventType /*event*/) {}

protected:
    // Protected and not virtual, so a listener can't be deleted through this interface.
    ~ZRMMapStaminaRecoverConfirmLayerDelegate() = default;
};

/// Asks whether to spend a magic knife on a full refill of stamina.
class ZRMMapStaminaRecoverConfirmLayer : public PromptFrame {
public:
    static ZRMMapStaminaRecoverConfirmLayer* create() { return make<ZRMMapStaminaRecoverConfirmLayer>(); }
    bool init() override {
        return initWithChoices("zrm_r_ready_charge_use_back", {"zrm_r_ready_charge_use_bottun_1", YesButton},
                               {"zrm_r_ready_charge_use_bottun_2", NoButton});
    }

    void setDelegate(ZRMMapStaminaRecoverConfirmLayerDelegate* delegate) { m_delegate = delegate; }

private:
    enum Tag { YesButton = 102, NoButton };

    void onTap(int tag) override {
        using enum ZRMMapStaminaRecoverConfirmEventType;
        // Any tag other than the yes button's counts as No, so only a tap on that button can
        // report Yes.
        if (m_delegate) m_delegate->onEventStaminaRecoverConfirm(this, tag == YesButton ? Yes : No);
    }

    // A plain pointer that isn't owned; the listener has to outlive the dialog or reset it to
    // null.
    ZRMMapStaminaRecoverConfirmLayerDelegate* m_delegate = nullptr;
};
