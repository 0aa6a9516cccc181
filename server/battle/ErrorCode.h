#pragma once

#include "battle/rules/Frames.h"

namespace server {

/// Why the battle server sends a player away. The game shows the number.
enum class ErrorCode {
    WrongKeys = 900200,
    JoinedElsewhere = 900300, ///< the same account has connected again
    Silent = 900400,
    Storage = 900500, ///< the result could not be stored
    Idle = 900600,    ///< let too many of his turns in a row run out
};

inline frames::Error errorFrame(ErrorCode code) {
    return {static_cast<int>(code)};
}

} // namespace server
