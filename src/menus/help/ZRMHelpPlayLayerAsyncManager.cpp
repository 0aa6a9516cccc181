/*
 * Builds the file lists of the five chapters and the whole book once, in the constructor, and
 * afterwards only looks them up, so the names stay as they were localized then.
 */
#include "menus/help/ZRMHelpPlayLayerAsyncManager.h"

#include "engine/core/Singleton.h"

ZRMHelpPlayLayerAsyncManager* ZRMHelpPlayLayerAsyncManager::sharedManager() {
    return Singleton<ZRMHelpPlayLayerAsyncManager>::get();
}

void ZRMHelpPlayLayerAsyncManager::purge() {
    Singleton<ZRMHelpPlayLayerAsyncManager>::purge();
}

ZRMHelpPlayLayerAsyncManager::ZRMHelpPlayLayerAsyncManager() {
    using enum ZRMHelpPlayType;
    for (const ZRMHelpPlayType type : {First, Battle, Online, Ready, Tool, All}) m_files[type] = helpPageFiles(type);
}

const std::vector<std::string>* ZRMHelpPlayLayerAsyncManager::getFilenameArrayWithType(ZRMHelpPlayType type) const {
    const auto files = m_files.find(type);
    // The pointer leads into the map, so it must not be used after purge has destroyed the
    // manager.
    return files == m_files.end() ? nullptr : &files->second;
}
