#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace Tavlo {

/// This platform's leaderboard reports nothing back, so its listener has nothing to hear.
class TVLScoreBoardDelegate {
protected:
    ~TVLScoreBoardDelegate() = default;
};

/// The bridge to the activity's leaderboard: signing in, sending and showing scores. Requests are handed over without
/// waiting for an outcome, so each answers true.
class TVLScoreBoard : public engine::Object {
public:
    static TVLScoreBoard* sharedScoreBoard();
    static void end();

    void setDelegate(TVLScoreBoardDelegate* delegate) { m_delegate = delegate; }

    /// The credentials that `auth` signs in with. They belong to the process and outlive `end`.
    void setOpenfeintID(const std::string& id, const std::string& name, const std::string& key,
                        const std::string& secret);
    bool auth();
    bool sendScore(const std::string& boardId, std::int64_t score);
    bool showScore(const std::string& boardId);

    // Other platforms' services need these. Here they are accepted, so that a game's code is the same everywhere.
    static bool isGameCenterAPIAvailable() { return true; }
    static bool checkAuth() { return true; }
    void didHideScore() {}
    bool sendAchievement(const std::string& /*id*/, float /*percent*/) { return true; }
    bool showAchievement() { return true; }
    bool resetAchievement() { return true; }
    void checkResetAchievement() {}

private:
    static inline std::string m_strId;
    static inline std::string m_strName;
    static inline std::string m_strKey;
    static inline std::string m_strSecret;

    TVLScoreBoardDelegate* m_delegate = nullptr;
};

} // namespace Tavlo
