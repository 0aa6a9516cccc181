#pragma once

#include <array>
#include <chrono>

/// The prices and paces of the economy that are not part of the world's data.
namespace server::tuning {

// The game's screens state these four themselves.
constexpr int SecondsPerStamina = 180;
constexpr int GachaPrice = 5;
constexpr int RefillPrice = 1;
constexpr int ContinuePrice = 1;

/// For this long after a battle's start, the same start sent again counts as a retry, and costs no stamina.
constexpr int SecondsToRetryStart = 60;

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

// Online battles. One win is enough for the next displayed rank.
constexpr int RateForWinning = 10;
constexpr int RatePerPersonBeaten = 5;
constexpr int RateForLosing = 2;
constexpr int MostRooms = 64;
constexpr std::chrono::seconds WaitForPlayers{8};
/// For the waiting room to show a newcomer before the next rival comes or the battle begins.
constexpr std::chrono::milliseconds PauseAfterJoining{800};
/// The game pings every five seconds.
constexpr std::chrono::seconds LongestSilence{30};
/// A game fades into its battle for half a second before it says that the battle is on its screen, so a word heard
/// sooner after the turn order went out was on its way before the game had heard of the battle.
constexpr std::chrono::milliseconds SoonestEntrance{300};
/// Somebody who lets this many of his turns in a row run out has left his game: he is sent away as if he had gone.
/// One or two can be a call or a doorbell; three are three quarters of a minute in which he did not tap once, which is
/// longer than the silence after which a socket is given up.
constexpr int MostTimeOutsInARow = 3;

constexpr int staminaMax(int level) {
    return 29 + level;
}

} // namespace server::tuning
