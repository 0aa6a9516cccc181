#pragma once

#include <array>

/// The prices and paces of the economy that are not part of the world's data.
namespace server::tuning {

// The game's screens state these four themselves.
constexpr int SecondsPerStamina = 180;
constexpr int GachaPrice = 5;
constexpr int RefillPrice = 1;
constexpr int ContinuePrice = 1;

constexpr int BoxExtensionPrice = 1;
constexpr int BoxExtensionSize = 5;
constexpr int FirstBoxSize = 30;

constexpr int StageCompleteKnives = 2;
constexpr int AreaCompleteKnives = 5;

struct GachaOdds {
    int rarity;
    int percent;
};
inline constexpr std::array<GachaOdds, 3> Gacha{GachaOdds{1, 60}, GachaOdds{2, 30}, GachaOdds{3, 10}};

constexpr int staminaMax(int level) {
    return 29 + level;
}

} // namespace server::tuning
