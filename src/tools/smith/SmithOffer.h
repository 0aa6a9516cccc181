#pragma once

#include "data/ZRMSmithUtils.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"

/// What a smith asks and promises for the tool that is picked as the base.
struct SmithOffer {
    explicit SmithOffer(const ZRMSmithData* smith) {
        const ZRMToolData* base = ZRMToolManager::sharedManager()->getSmithToolFirst();
        cost = ZRMSmithUtils::getSmithKP(smith, base);
        successPercent = ZRMSmithUtils::getSmithSuccess(smith, base);
    }

    bool isAffordable() const { return ZRMStatusManager::sharedManager()->getKP() >= cost; }

    int cost = 0;
    int successPercent = 0;
};
