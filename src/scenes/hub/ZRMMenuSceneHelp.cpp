// The hub as the host of the help book and the glossary.

#include "scenes/ZRMMenuScene.h"

#include "api/ZRMAPI.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "data/ZRMStageData.h"
#include "engine/render/TextureCache.h"
#include "menus/help/ZRMHelpPlayLayerAsyncManager.h"

namespace {

// Loads a help book's pages, opens the book and acts on its closing. preloadHelp covers the hub
// with the loading overlay until didLoadHelp has counted the last page; showHelp can also be
// called directly. The user info is passed along the whole way, and a stage in it means that an
// online battle waits for the book to close.
const std::vector<std::string>& pagesOf(ZRMHelpPlayType type) {
    return *ZRMHelpPlayLayerAsyncManager::sharedManager()->getFilenameArrayWithType(type);
}

} // namespace

void ZRMMenuScene::preloadHelp(ZRMHelpPlayType type, Object* userInfo) {
    ZRMAPI::sharedInstance()->showLoading();
    // One counter serves every preload, so two must not overlap. It is reset before the first page
    // can report.
    m_asyncLoadedCount = 0;
    for (const std::string& file : pagesOf(type)) {
        // A page that cannot be loaded counts too, or the overlay would stay for good.
        TextureCache::shared().loadAsync(
            file, [hub = Ref(this), type, userInfo = Ref(userInfo)](Texture*) { hub->didLoadHelp(type, userInfo); });
    }
}

void ZRMMenuScene::didLoadHelp(ZRMHelpPlayType type, Object* userInfo) {
    // With 4 pages, the first three calls return here and the fourth opens the book.
    if (++m_asyncLoadedCount != std::ssize(pagesOf(type))) return;
    ZRMAPI::sharedInstance()->hideLoading();
    showHelp(type, userInfo);
}

void ZRMMenuScene::showHelp(ZRMHelpPlayType type, Object* userInfo) {
    ZRMHelpPlayLayer* book = listenTo(ZRMHelpPlayLayer::create(type));
    book->setUserInfo(userInfo);
    book->open(this, HelpBookTag);
}

void ZRMMenuScene::onEventHelpPlayEvent(ZRMHelpPlayLayer* book, ZRMHelpPlayEvent /*event*/) {
    const ZRMHelpPlayType type = book->getHelpPlayType();
    book->hideWithAnim();
    markHelpSeen(type);
    // greet stopped at the first help, so the notices follow here.
    if (type == ZRMHelpPlayType::First && isNoticeShouldShow()) showNotices();
    // Null for a book opened without a stage, as the cast of a null pointer is null.
    if (auto* stage = dynamic_cast<ZRMStageData*>(book->getUserInfo())) {
        ZRMBattleOnlineManager::sharedManager()->startOnline(stage, this);
    }
}

void ZRMMenuScene::showGlossary() {
    listenTo(ZRMHelpWordsLayer::create())->open(this, GlossaryTag);
}

void ZRMMenuScene::onEventHelpWordsEvent(ZRMHelpWordsLayer* glossary, ZRMHelpWordsEvent /*event*/) {
    glossary->hideWithAnim();
}
