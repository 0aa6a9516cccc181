#pragma once

#include "engine/core/Object.h"

namespace Tavlo {

class TVLAndroidDelegate {
public:
    virtual void onAndroidHardBack() = 0;
    virtual void onAndroidHardMenu() = 0;
    virtual void onAndroidHardButton(int /*keyCode*/) {}

protected:
    ~TVLAndroidDelegate() = default;
};

/// Hands the device's hard keys to one listener. Keys that arrive while there is none are dropped.
class TVLAndroid : public engine::Object {
public:
    static TVLAndroid* sharedAndroid();
    static void end();

    void setDelegate(TVLAndroidDelegate* delegate) { m_delegate = delegate; }

    void onBack();
    void onMenu();
    void onButton(int keyCode);

private:
    TVLAndroidDelegate* m_delegate = nullptr;
};

} // namespace Tavlo
