#include "data/ZRMNoticeManager.h"

#include "engine/core/Singleton.h"

namespace {

ZRMNoticeData* readNotice(const Json& row) {
    auto* notice = ZRMNoticeData::create();
    notice->id = row["id"].asInt();
    notice->title = row["title"].asString();
    notice->body = row["body"].asString();
    // A notice that names no size in numbers keeps the usual one rather than shrinking to nothing.
    if (row["fontsize"].isNumber()) notice->fontSize = row["fontsize"].asInt();
    return notice;
}

} // namespace

ZRMNoticeManager* ZRMNoticeManager::sharedManager() {
    return Singleton<ZRMNoticeManager>::get();
}

void ZRMNoticeManager::purge() {
    Singleton<ZRMNoticeManager>::purge();
}

void ZRMNoticeManager::loadNotice(const Json& root) {
    if (root["present"]["id"].asInt() != 0) m_notices.push_back(readNotice(root["present"]));
    for (const Json& row : root["notice"].items()) m_notices.push_back(readNotice(row));
}
