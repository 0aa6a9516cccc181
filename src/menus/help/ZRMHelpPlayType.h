#pragma once

#include <string>
#include <vector>

/// Which chapter of the help book to show. Each opens by itself once, where the player first needs it.
enum class ZRMHelpPlayType {
    First = 0,
    Battle = 1,
    Online = 2,
    Ready = 3,
    Tool = 4,
    /// The whole book, from the other menu.
    All = 5,
};

/// The localized keys of the chapter's pictures, in order. Any unknown type is the whole book.
std::vector<std::string> helpPageKeys(ZRMHelpPlayType type);
/// Their file names in the player's language.
std::vector<std::string> helpPageFiles(ZRMHelpPlayType type);

/// True until the player has closed the chapter once. The whole book is never due.
bool isHelpDue(ZRMHelpPlayType type);
void markHelpSeen(ZRMHelpPlayType type);
