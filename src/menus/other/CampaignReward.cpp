/*
 * Reads a campaign gift out of the server's answer and turns it into one localized sentence of
 * thanks.
 */
#include "menus/other/CampaignReward.h"

#include "api/Json.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLStringUtil.h"

using Tavlo::TVLLocalizedString;
using Tavlo::TVLStringUtil;

CampaignReward::CampaignReward(const Json& answer)
    : description(answer["description"].asString()), knife(answer["knife"].asInt()), kp(answer["kp"].asInt()),
      toolId(answer["toolid"].asInt()), toolName(answer["toolname"].asString()), level(answer["level"].asInt()),
      count(answer["count"].asInt()) {}

std::string CampaignReward::message() const {
    // Whole sentences, so that each language puts the gift where it belongs.
    const auto thanks = [](const char* key) { return TVLLocalizedString::getStringForKey(key); };
    // The order of the tests decides which gift is named: with no knives, 50 KP and 2 tools, the
    // player reads about the KP alone. Tools are judged by their count, not by toolId.
    if (knife > 0) return TVLStringUtil::fill(thanks("message_campaign_thanks_knife"), knife);
    if (kp > 0) return TVLStringUtil::fill(thanks("message_campaign_thanks_kp"), kp);
    if (count > 0) return TVLStringUtil::fill(thanks("message_campaign_thanks_tool"), toolName, level, count);
    return {};
}
