/*
 * Turns the rows of an event notice answer into banner records held by one shared manager. Loading
 * only appends to the inherited list, so a second load without emptying that list leaves the
 * earlier notices in front of the new ones.
 */
#include "data/ZRMEventNoticeManager.h"

#include "engine/core/Singleton.h"

ZRMEventNoticeManager* ZRMEventNoticeManager::sharedManager() {
    return Singleton<ZRMEventNoticeManager>::get();
}

void ZRMEventNoticeManager::purge() {
    Singleton<ZRMEventNoticeManager>::purge();
}

void ZRMEventNoticeManager::loadNotice(const Json& root) {
    for (const Json& row : root["eventnotice"].items()) {
        auto* notice = ZRMEventNoticeData::create();
        notice->id = row["id"].asInt();
        notice->mainPicFileName = row["mainpicfname"].asString();
        notice->mainPicJumpUrl = row["mainpicjumpurl"].asString();
        notice->closeButtonFileName = row["closebuttonfname"].asString();
        notice->confirmMessage = row["confirmmessage"].asString();
        notice->confirmBtnOk = row["confirmbtnok"].asString();
        notice->confirmBtnCancel = row["confirmbtncancel"].asString();
        notice->focusArea = row["focusarea"].asInt();
        notice->priority = row["priority"].asInt();
        // Priority is stored but not used for sorting here.
        m_notices.push_back(notice);
    }
}
