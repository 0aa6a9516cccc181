#pragma once

#include "engine/widget/WebView.h"
#include "menus/other/SupportView.h"
#include "menus/present/ZRMOperaterPresentListLayer.h"

/// What the other screen and the operator screen share: a menu that slides aside for a page such as the present box,
/// and a web page that can lie over it all.
class PagedScreen : public SupportView, public ZRMOperaterPresentListLayerDelegate, public WebViewListener {
public:
    ~PagedScreen() override { destroyWebView(); }
    void onExit() override;

protected:
    enum Tag { BackTag = 1, SlotTag, TitleTag, WebCloseTag, AlertTag };
    enum PageTag { MenuPage = 1, PresentPage, CreditPage };

    PagedScreen() : SupportView(AlertTag, {.tag = WebCloseTag, .alertTag = BreakdownAlert}) {}

    /// The title hangs `titleDrop` below the top of the window.
    bool initWithTitle(Sprite* title, float titleDrop);

    /// Built from the data of the moment. It places itself, except when it comes back from a page.
    virtual TVLView* createMenu() = 0;
    virtual void didReceivePresents() = 0;
    virtual void didCloseWebView() = 0;

    void showPage(TVLView* page, PageTag tag);
    void showPresentBox();
    void _backToOpetaterMenuLayer(TVLView* leavingPage);

    void _showWebView(const std::string& url);
    void destroyWebView();

private:
    static constexpr int BreakdownAlert = 4;

    TVLView* slot() const { return child<TVLView>(SlotTag); }
    void _addWebViewCloseButton();
    void onButtonTap(TVLButtonView* closeButton) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }
    void onListLayerEvent(ZRMOperaterPresentListLayer* list, ZRMOperaterPresentListLayerEvent event) override;

    Ref<WebView> m_webView;
};
