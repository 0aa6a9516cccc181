#pragma once

#include <string>

class Json;

/// What a campaign code has put into the present box.
struct CampaignReward {
    explicit CampaignReward(const Json& answer);

    /// The thanks to the player, which name only the first of knives, KP and tools. Empty when there is none of them.
    std::string message() const;

    std::string description;
    int knife;
    int kp;
    int toolId;
    std::string toolName;
    int level;
    int count;
};
