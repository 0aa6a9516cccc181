#pragma once

#include "data/NoticeList.h"
#include "data/ZRMEventNoticeData.h"

/// The announcements that are banners.
class ZRMEventNoticeManager : public NoticeList<ZRMEventNoticeData> {
public:
    static ZRMEventNoticeManager* sharedManager();
    static void purge();

    /// Appends those of a getEventNotice.api answer, in its order whatever their priority.
    void loadNotice(const Json& root);
};
