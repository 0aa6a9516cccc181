#pragma once

#include "menus/help/ZRMHelpPlayType.h"
#include "tavlo/Prelude.h"

#include <map>

/// The file names of each help book's pages, for an opener that loads them in the background first.
class ZRMHelpPlayLayerAsyncManager : public Object {
public:
    static ZRMHelpPlayLayerAsyncManager* sharedManager();
    static void purge();

    ZRMHelpPlayLayerAsyncManager();

    /// Null for an unknown type.
    const std::vector<std::string>* getFilenameArrayWithType(ZRMHelpPlayType type) const;

private:
    std::map<ZRMHelpPlayType, std::vector<std::string>> m_files;
};
