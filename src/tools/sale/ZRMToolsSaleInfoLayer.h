#pragma once

#include "app/ui/ScreenView.h"

class ZRMToolsSaleInfoLayer;

enum class ZRMToolsSaleInfoEventType { OK = 1, DeselectAll = 2 };

class ZRMToolsSaleInfoLayerDelegate {
public:
    virtual void onEventToolsSaleInfo(ZRMToolsSaleInfoLayer* /*bar*/, ZRMToolsSaleInfoEventType /*event*/) {}

protected:
    ~ZRMToolsSaleInfoLayerDelegate() = default;
};

/// The bar above the grid while tools are picked for a sale: how many they are and what they bring.
class ZRMToolsSaleInfoLayer : public ScreenView {
public:
    static ZRMToolsSaleInfoLayer* create() { return make<ZRMToolsSaleInfoLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsSaleInfoLayerDelegate* delegate) { m_delegate = delegate; }
    /// Reads the selection again. While it is empty, the OK button is off.
    void updateInfo();

private:
    void onTap(int tag) override;
    void showFigures();

    ZRMToolsSaleInfoLayerDelegate* m_delegate = nullptr;
};
