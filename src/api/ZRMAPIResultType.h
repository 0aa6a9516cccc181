#pragma once

/// How a server call ended, as a manager reports it to its listener.
enum class ZRMAPIResultType {
    Failed = 0, ///< no usable answer; the error object says why
    OK = 1,
    Refused = 2,
    Maintenance = 3,
};
