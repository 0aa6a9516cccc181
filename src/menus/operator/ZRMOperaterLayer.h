#pragma once

#include "menus/operator/ZRMOperaterLayerDelegate.h"
#include "menus/operator/ZRMOperaterMenuLayer.h"
#include "menus/other/PagedScreen.h"

/// The other screen's forerunner, with a menu of four entries and a fixed web page. The hub can host it, but no tab
/// leads to it. Its alerts never retry.
class ZRMOperaterLayer : public PagedScreen, public ZRMOperaterMenuLayerDelegate {
public:
    static ZRMOperaterLayer* create() { return make<ZRMOperaterLayer>(); }
    bool init() override { return initWithTitle(fileSprite("zrm_r_operate_title.png"), layout::TopBar.height + 5); }

    void setDelegate(ZRMOperaterLayerDelegate* listener) { m_delegate = listener; }

    void showNGAlert(const ZRMAPIRequest* request);
    /// For a login key that cannot be read. The request may be null.
    void showLoginKeyAlert(const ZRMAPIRequest* request);

private:
    TVLView* createMenu() override;
    void didReceivePresents() override { report(ZRMOperaterLayerEvent::PresentsReceived); }
    void didCloseWebView() override { report(ZRMOperaterLayerEvent::WebPageClosed); }
    void onMenuSelected(ZRMOperaterMenuTypeTag entry) override;
    void onWebMessage(WebView* view, const std::string& message) override;
    bool showOwnAlert(const CallOutcome& outcome) override;

    void report(ZRMOperaterLayerEvent event);

    ZRMOperaterLayerDelegate* m_delegate = nullptr;
};
