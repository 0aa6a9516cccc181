#pragma once

#include <string>

#include "tavlo/Prelude.h"

enum class ZRMAPIErrorReason {
    None = 0,
    Connection = 200,
    Server = 300, ///< an HTTP status other than 200
    Json = 400,   ///< an answer that is no JSON object
};

/// Why a server call brought no usable answer.
class ZRMAPIError : public Object {
public:
    static ZRMAPIError* create() { return make<ZRMAPIError>(); }

    /// The HTTP status; -1 when no answer arrived.
    int getStatusCode() const { return m_statusCode; }
    void setStatusCode(int status) { m_statusCode = status; }
    /// The id of the request that failed.
    int getErrorCode() const { return m_errorCode; }
    void setErrorCode(int id) { m_errorCode = id; }
    ZRMAPIErrorReason getReasonCode() const { return m_reasonCode; }
    void setReasonCode(ZRMAPIErrorReason reason) { m_reasonCode = reason; }
    /// The server's own reason, in an error that a manager made of a refusal.
    std::string getMessage() const { return m_message; }
    void setMessage(std::string message) { m_message = std::move(message); }

    /// The three codes as the player is shown them: "Error(200200:-1:200)".
    std::string description() const;

private:
    int m_statusCode = 0;
    int m_errorCode = 0;
    ZRMAPIErrorReason m_reasonCode = ZRMAPIErrorReason::None;
    std::string m_message;
};
