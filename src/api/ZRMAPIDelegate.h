#pragma once

#include "api/Json.h"

class ZRMAPIError;
class ZRMAPIRequest;

/// Hears how a server call ended: through exactly one of these, on the main thread. `root` is the answer's object.
class ZRMAPIDelegate {
public:
    virtual ~ZRMAPIDelegate() = default;

    /// Any answer but a maintenance notice, a refusal too: see `api::isOK`.
    virtual void apiDidComp(ZRMAPIRequest*, const Json& /*root*/) {}
    /// The answer holds the "date" and "description" to show.
    virtual void apiDidMaintenance(ZRMAPIRequest*, const Json& /*root*/) {}
    virtual void apiDidConnectionError(ZRMAPIRequest*, ZRMAPIError*) {}
    /// An HTTP status other than 200.
    virtual void apiDidServerError(ZRMAPIRequest*, ZRMAPIError*) {}
    /// An answer that is no JSON object, or an "OK" without the operation's data.
    virtual void apiDidJsonError(ZRMAPIRequest*, ZRMAPIError*) {}
};

namespace api {

/// Whether the server carried the operation out. A refusal gives its reason under "error".
inline bool isOK(const Json& root) {
    return root["status"].asString() == "OK";
}

/// A refusal, which a status that the game does not know is not.
inline bool isNG(const Json& root) {
    return root["status"].asString() == "NG";
}

} // namespace api
