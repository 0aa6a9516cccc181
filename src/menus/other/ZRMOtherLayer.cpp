/*
 * Joins the other menu, the credits and the web page into one screen. Menu events either open a
 * page here or are translated into this screen's own events for the delegate. The credits come
 * back through their own delegate call.
 */
#include "menus/other/ZRMOtherLayer.h"

#include "data/ZRMDataRetainer.h"

// Runs again each time a page gives way to the menu, so every new menu needs its delegate set
// here.
TVLView* ZRMOtherLayer::createMenu() {
    ZRMOtherMenuLayer* menu = ZRMOtherMenuLayer::create();
    menu->setDelegate(this);
    return menu;
}

void ZRMOtherLayer::onEventOtherMenuLayer(ZRMOtherMenuLayer* /*menu*/, ZRMOtherMenuLayerEvent event) {
    switch (event) {
    case ZRMOtherMenuLayerEvent::HowToPlay: return report(ZRMOtherLayerEvent::HowToPlay);
    case ZRMOtherMenuLayerEvent::Glossary: return report(ZRMOtherLayerEvent::Glossary);
    case ZRMOtherMenuLayerEvent::RecommendedApps:
        report(ZRMOtherLayerEvent::WebPageWillOpen);
        return _showWebView(ZRMDataRetainer::getInstance()->getRecommendURL());
    case ZRMOtherMenuLayerEvent::PresentBox: return showPresentBox();
    case ZRMOtherMenuLayerEvent::Credits: return showCredits();
    case ZRMOtherMenuLayerEvent::PresentsReloaded: return report(ZRMOtherLayerEvent::PresentsChanged);
    }
}

void ZRMOtherLayer::showCredits() {
    ZRMOtherCreditLayer* credits = ZRMOtherCreditLayer::create();
    credits->setDelegate(this);
    showPage(credits, CreditPage);
}

// Return is the only event there is, so its value is not looked at.
void ZRMOtherLayer::onEventOtherCreditLayer(ZRMOtherCreditLayer* page, ZRMOtherCreditLayerEvent /*event*/) {
    _backToOpetaterMenuLayer(page);
}

void ZRMOtherLayer::report(ZRMOtherLayerEvent event) {
    if (m_delegate) m_delegate->onEventOtherLayer(this, event);
}
