#pragma once

#include "app/ui/PopupFrame.h"

class ZRMHelpWordsLayer;

enum class ZRMHelpWordsEvent { Closed = 0 };

class ZRMHelpWordsLayerDelegate {
public:
    virtual void onEventHelpWordsEvent(ZRMHelpWordsLayer* /*popup*/, ZRMHelpWordsEvent /*event*/) {}

protected:
    ~ZRMHelpWordsLayerDelegate() = default;
};

/// The glossary: one picture that explains the game's words. The listener closes it.
class ZRMHelpWordsLayer : public PopupFrame {
public:
    static ZRMHelpWordsLayer* create() { return make<ZRMHelpWordsLayer>(); }
    bool init() override;

    void setDelegate(ZRMHelpWordsLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void onTap(int tag) override;

    ZRMHelpWordsLayerDelegate* m_delegate = nullptr;
};
