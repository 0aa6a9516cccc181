#pragma once

#include "app/ui/PromptFrame.h"

class ZRMTBoxExtendsConfirmLayer;

enum class ZRMTBoxExtendsConfirmEventType { No = 1, Yes };

class ZRMTBoxExtendsConfirmLayerDelegate {
public:
    virtual void onEventTBoxExtendsConfirm(ZRMTBoxExtendsConfirmLayer* /*dialog*/,
                                           ZRMTBoxExtendsConfirmEventType /*event*/) {}

protected:
    ~ZRMTBoxExtendsConfirmLayerDelegate() = default;
};

/// A last yes or no before a magic knife is spent on the tool box. The hub extends the box without it.
class ZRMTBoxExtendsConfirmLayer : public PromptFrame {
public:
    static ZRMTBoxExtendsConfirmLayer* create(ZRMTBoxExtendsConfirmLayerDelegate* listener = nullptr) {
        return make<ZRMTBoxExtendsConfirmLayer>(listener);
    }
    bool init(ZRMTBoxExtendsConfirmLayerDelegate* listener);

private:
    enum Tag { YesButton = 102, NoButton };

    void onTap(int tag) override;

    ZRMTBoxExtendsConfirmLayerDelegate* m_delegate = nullptr;
};
