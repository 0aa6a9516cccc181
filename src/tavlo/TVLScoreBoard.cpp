/*
 * Passes leaderboard requests on to static methods of the Java activity, using credentials shared
 * by the whole process.
 */
#include "tavlo/TVLScoreBoard.h"

#include "engine/core/Singleton.h"
#include "tavlo/TavloActivity.h"

namespace Tavlo {

TVLScoreBoard* TVLScoreBoard::sharedScoreBoard() {
    return engine::Singleton<TVLScoreBoard>::get();
}

void TVLScoreBoard::end() {
    engine::Singleton<TVLScoreBoard>::purge();
}

void TVLScoreBoard::setOpenfeintID(const std::string& id, const std::string& name, const std::string& key,
                                   const std::string& secret) {
    m_strId = id;
    m_strName = name;
    m_strKey = key;
    m_strSecret = secret;
}

// Sends what `setOpenfeintID` stored last, so that call has to come first; until then all four
// texts are empty.
bool TVLScoreBoard::auth() {
    callActivity("authOpenfeint", m_strId, m_strName, m_strKey, m_strSecret);
    return true;
}

// The score crosses as a 64-bit integer, so the activity's method must take a Java `long`.
bool TVLScoreBoard::sendScore(const std::string& boardId, std::int64_t score) {
    callActivity("sendScore", boardId, score);
    return true;
}

bool TVLScoreBoard::showScore(const std::string& boardId) {
    callActivity("showScore", boardId);
    return true;
}

} // namespace Tavlo
