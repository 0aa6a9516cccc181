#pragma once

/// The level rules (data/rules/LevelRules.h), for any figure and for the player's own status.
class ZRMStatusUtils {
public:
    static int getLevelWithExp(int exp);
    /// The total experience at which the level begins.
    static int getExpWithLevel(int level);
    /// The experience that the player still needs for the next level.
    static int getNextExp();
    static int getStrWithLevel(int level);
    static int getStr();
    static int getDispRateWithRate(int rate);
    static int getDispRate();
};
