// The hub as the host of the other screen and of the operator screen.

#include "scenes/ZRMMenuScene.h"

// Answers the events of two home screens that behave alike: the tab bar is hidden while a web page
// is open, and the bars are refreshed when presents have come in or changed. The first screen also
// opens the help and the glossary. The help is preloaded without user info, so closing it starts
// no battle.
void ZRMMenuScene::onEventOtherLayer(ZRMOtherLayer* /*screen*/, ZRMOtherLayerEvent event) {
    switch (event) {
    case ZRMOtherLayerEvent::HowToPlay: return preloadHelp(ZRMHelpPlayType::All);
    case ZRMOtherLayerEvent::Glossary: return showGlossary();
    case ZRMOtherLayerEvent::WebPageWillOpen: return tabBar()->hide();
    case ZRMOtherLayerEvent::WebPageClosed: return tabBar()->show();
    case ZRMOtherLayerEvent::PresentsChanged: return refreshBars();
    }
}

void ZRMMenuScene::onEventOperaterLayer(ZRMOperaterLayer* /*screen*/, ZRMOperaterLayerEvent event) {
    switch (event) {
    case ZRMOperaterLayerEvent::WebPageWillOpen: return tabBar()->hide();
    case ZRMOperaterLayerEvent::WebPageClosed: return tabBar()->show();
    case ZRMOperaterLayerEvent::PresentsReceived: return refreshBars();
    }
}

void ZRMMenuScene::refreshBars() {
    onMenuStatusUpdate();
    tabBar()->refreshBadge();
}
