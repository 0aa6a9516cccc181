#include "menus/other/CampaignReward.h"

#include "api/Json.h"

#include <fmt/format.h>

CampaignReward::CampaignReward(const Json& answer)
    : description(answer["description"].asString()), knife(answer["knife"].asInt()), kp(answer["kp"].asInt()),
      toolId(answer["toolid"].asInt()), toolName(answer["toolname"].asString()), level(answer["level"].asInt()),
      count(answer["count"].asInt()) {}

std::string CampaignReward::message() const {
    const auto thanks = [](const std::string& gift) {
        return "コードの入力ありがとう！プレゼントとして" + gift + "贈られたよ！是非受け取ってね！";
    };
    if (knife > 0) return thanks(fmt::format("、魔法のナイフが{}本", knife));
    if (kp > 0) return thanks(fmt::format("KPが{}KP", kp));
    if (count > 0) return thanks(fmt::format("{}(LV.{})が{}個", toolName, level, count));
    return {};
}
