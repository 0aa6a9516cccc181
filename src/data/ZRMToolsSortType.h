#pragma once

/// The orders in which the tool box can be shown.
enum class ZRMToolsSortType {
    None = 0, ///< the sort popup was closed without a choice
    Acquisition = 1,
    Kind = 2,
    StrHigh = 3,
    StrLow = 4,
    Rarity = 5,
};
