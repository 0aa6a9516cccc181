#pragma once

#include "battle_ui/results/ZRMBattleResultTreasureInfoLayer.h"

/// The treasure dialog of a boss battle, which is the usual one. No boss guards a treasure yet, so nothing opens it.
class ZRMBattleBossResultTreasureInfoLayer : public ZRMBattleResultTreasureInfoLayer {};
