/*
 * Answers questions about level, strength and rate by handing them to the rules, either for a
 * figure that the caller passes in or for the status held by the shared ZRMStatusManager.
 */
#include "data/ZRMStatusUtils.h"

#include "data/ZRMStatusManager.h"
#include "data/rules/LevelRules.h"

int ZRMStatusUtils::getLevelWithExp(int exp) {
    return rules::levelWithExp(exp);
}

int ZRMStatusUtils::getExpWithLevel(int level) {
    return rules::saturate(rules::expWithLevel(level));
}

int ZRMStatusUtils::getNextExp() {
    const auto* status = ZRMStatusManager::sharedManager();
    // Widened first, since adding 1 to the highest int would overflow.
    const int nextLevel = rules::saturate(std::int64_t{status->getlevel()} + 1);
    // Subtracted without sign, where it cannot overflow; experience beyond the next level comes out negative.
    const std::uint64_t missing = static_cast<std::uint64_t>(rules::expWithLevel(nextLevel)) - status->getexp();
    // With 100 needed in total and 130 owned, the difference wraps around and the cast reads it as
    // -30.
    return rules::saturate(static_cast<std::int64_t>(missing));
}

int ZRMStatusUtils::getStrWithLevel(int level) {
    return rules::strWithLevel(level);
}

int ZRMStatusUtils::getStr() {
    return getStrWithLevel(ZRMStatusManager::sharedManager()->getlevel());
}

int ZRMStatusUtils::getDispRateWithRate(int rate) {
    return rules::displayRate(rate);
}

int ZRMStatusUtils::getDispRate() {
    return getDispRateWithRate(ZRMStatusManager::sharedManager()->getRate());
}
