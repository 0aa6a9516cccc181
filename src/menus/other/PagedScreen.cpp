#include "menus/other/PagedScreen.h"

#include "app/ZRMAnimUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr Vec2 PagePosition{0, layout::BottomBar.height};
constexpr Vec2 ReturningMenuPosition{0, 10};
constexpr float SecondsUntilCloseButton = 1;

} // namespace

bool PagedScreen::initWithTitle(Sprite* title, float titleDrop) {
    setSize(windowSize());
    add(fileSprite("zrm_r_other.png"), BackTag, {centre().x, height()}, Anchor::Top);
    addTo(add(emptyView(size()), SlotTag), createMenu(), MenuPage);
    add(title, TitleTag, {centre().x, height() - titleDrop}, Anchor::Top);
    return true;
}

void PagedScreen::onExit() {
    // A call on its way may keep the screen alive after it has left the stage.
    destroyWebView();
    SupportView::onExit();
}

// Pages

void PagedScreen::showPage(TVLView* page, PageTag tag) {
    ZRMAnimUtils::viewSlideChangeNext(slot()->child<TVLView>(MenuPage), addTo(slot(), page, tag, PagePosition), true);
}

void PagedScreen::showPresentBox() {
    ZRMOperaterPresentListLayer* box = ZRMOperaterPresentListLayer::create();
    box->setDelegate(this);
    showPage(box, PresentPage);
}

void PagedScreen::_backToOpetaterMenuLayer(TVLView* leavingPage) {
    // Built as at the start and then lowered whole, so that its entries come back a little further down.
    TVLView* menu = addTo(slot(), createMenu(), MenuPage, ReturningMenuPosition);
    ZRMAnimUtils::viewSlideChangeReturn(menu, leavingPage, true);
}

void PagedScreen::onListLayerEvent(ZRMOperaterPresentListLayer* list, ZRMOperaterPresentListLayerEvent event) {
    switch (event) {
    case ZRMOperaterPresentListLayerEvent::Return: return _backToOpetaterMenuLayer(list);
    case ZRMOperaterPresentListLayerEvent::Received: return didReceivePresents();
    }
}

// The web page

void PagedScreen::_showWebView(const std::string& url) {
    const double scale = Director::shared().contentScaleFactor();
    const auto pixels = [scale](double points) { return static_cast<int>(scale * points); };
    // From the top of the hidden tab bar to 10 points under the status bar: the page is three bars shorter than the
    // window. Counting that gap as one and a half bars of pixels gives the same at the phone's scale of 2, but lets
    // the page climb over the status bar at a scale of 1.
    const double margin = layout::BottomBar.height;

    destroyWebView();
    m_webView = WebView::create(this);
    m_webView->setRect(0, pixels(margin), pixels(width()), pixels(height() - 3 * margin));
    m_webView->load(url);
    slot()->m_bTouchEnabled = false; // the page does not cover all of the menu
    after(SecondsUntilCloseButton, [this] { _addWebViewCloseButton(); });
}

void PagedScreen::_addWebViewCloseButton() {
    add(fileButton("zrm_r_common_btn_close.png"), WebCloseTag, {centre().x, 20}, Anchor::Centre);
}

void PagedScreen::onButtonTap(TVLButtonView* closeButton) {
    destroyWebView();
    closeButton->removeFromParent();
    slot()->m_bTouchEnabled = true;
    didCloseWebView();
}

void PagedScreen::destroyWebView() {
    if (const Ref<WebView> view = std::exchange(m_webView, nullptr)) view->destroy();
}
