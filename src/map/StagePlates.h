#pragma once

// The localized keys of the pictures that carry a stage's name.

#include <string>

class ZRMStageData;

/// The plain plate, at the top of the stage's popup.
std::string namePlateKey(const ZRMStageData* stage);
/// The plate of the stage's icon, which has a shelf for the signs where there are treasures.
std::string iconPlateKey(const ZRMStageData* stage);
/// Whether the stage is played for the treasures of a category.
bool hasTreasures(const ZRMStageData* stage);
