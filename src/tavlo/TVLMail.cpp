/*
 * Hands the prepared mail to the activity in one call and gets no result back.
 */
#include "tavlo/TVLMail.h"

#include "tavlo/TavloActivity.h"

namespace Tavlo {

void TVLMail::startMail(const std::string& address, const std::string& copyAddress, const std::string& subject,
                        const std::string& body) {
    callActivity("startMail", address, copyAddress, subject, body);
}

} // namespace Tavlo
