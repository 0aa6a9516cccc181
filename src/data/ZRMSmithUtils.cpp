/*
 * Computes the price and chance of a recipe for a tool, and replays the server's outcome on the
 * local data. updateSmithInfo combines the recipe and outcome remembered by the smith manager with
 * the two tools picked in the tool box, so it belongs after a successful answer, once for each.
 */
#include "data/ZRMSmithUtils.h"

#include "data/ZRMSmithManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"

namespace {

void changeLevel(ZRMToolData& tool, int step) {
    // The sum is formed in 64 bits, so a step up from the highest int cannot overflow; a step down
    // stops at the lowest level.
    tool.level = std::max(rules::LowestToolLevel, rules::saturate(std::int64_t{tool.level} + step));
}

} // namespace

int ZRMSmithUtils::getSmithKP(const ZRMSmithData* recipe, const ZRMToolData* tool) {
    return recipe && tool ? rules::smithCost(recipe->kp, recipe->changekp, tool->level) : 0;
}

int ZRMSmithUtils::getSmithSuccess(const ZRMSmithData* recipe, const ZRMToolData* tool) {
    return recipe && tool ? rules::smithSuccess(recipe->success, recipe->changesuccess, tool->level) : 0;
}

void ZRMSmithUtils::updateSmithInfo() {
    const auto* smith = ZRMSmithManager::sharedManager();
    auto* box = ZRMToolManager::sharedManager();

    if (ZRMToolData* base = box->getSmithToolFirst()) {
        // Taken before the level changes, since the price may depend on the level that the base
        // had.
        const std::int64_t cost = getSmithKP(smith->getSmithLastSelect(), base);
        ZRMStatusManager::sharedManager()->addKP(rules::saturate(-cost));
        switch (smith->getLastResult()) {
        case ZRMSmithResultType::Success: changeLevel(*base, +1); break;
        case ZRMSmithResultType::Down: changeLevel(*base, -1); break;
        case ZRMSmithResultType::Broken: box->removeToolData(base); break;
        case ZRMSmithResultType::Nothing:
        case ZRMSmithResultType::None: break;
        }
    }
    if (ZRMToolData* material = box->getSmithToolSecond()) box->removeToolData(material);
    box->resort();
}
