#pragma once

#include "menus/other/PagedScreen.h"
#include "menus/other/ZRMOtherCreditLayer.h"
#include "menus/other/ZRMOtherLayerDelegate.h"
#include "menus/other/ZRMOtherMenuLayer.h"

/// The home screen of the last tab: the other menu, taking turns with the present box and the credits, and the
/// server's page of recommended apps.
class ZRMOtherLayer : public PagedScreen, public ZRMOtherMenuLayerDelegate, public ZRMOtherCreditLayerDelegate {
public:
    static ZRMOtherLayer* create() { return make<ZRMOtherLayer>(); }
    bool init() override { return initWithTitle(localizedSprite("zrm_r_other_title"), layout::TopBar.height + 10); }

    void setDelegate(ZRMOtherLayerDelegate* listener) { m_delegate = listener; }

private:
    TVLView* createMenu() override;
    void didReceivePresents() override { report(ZRMOtherLayerEvent::PresentsChanged); }
    void didCloseWebView() override { report(ZRMOtherLayerEvent::WebPageClosed); }
    void onEventOtherMenuLayer(ZRMOtherMenuLayer* menu, ZRMOtherMenuLayerEvent event) override;
    void onEventOtherCreditLayer(ZRMOtherCreditLayer* page, ZRMOtherCreditLayerEvent event) override;

    void showCredits();
    void report(ZRMOtherLayerEvent event);

    ZRMOtherLayerDelegate* m_delegate = nullptr;
};
