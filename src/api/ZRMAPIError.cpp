/*
 * Joins request id, HTTP status and reason number into one line.
 */
#include "api/ZRMAPIError.h"

#include <fmt/format.h>

std::string ZRMAPIError::description() const {
    return fmt::format("Error({}:{}:{})", m_errorCode, m_statusCode, static_cast<int>(m_reasonCode));
}
