#pragma once

#include "data/NoticeList.h"
#include "data/ZRMNoticeData.h"

/// The announcements in words.
class ZRMNoticeManager : public NoticeList<ZRMNoticeData> {
public:
    static ZRMNoticeManager* sharedManager();
    static void purge();

    /// Appends those of a getNotice.api answer; the one about a present, if any, comes first.
    void loadNotice(const Json& root);
};
