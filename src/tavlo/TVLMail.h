#pragma once

#include <string>

namespace Tavlo {

/// Opens the device's mail composer with a prepared mail.
class TVLMail {
public:
    static void startMail(const std::string& address, const std::string& copyAddress, const std::string& subject,
                          const std::string& body);
};

} // namespace Tavlo
