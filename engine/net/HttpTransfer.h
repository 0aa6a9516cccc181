#pragma once

#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <stop_token>

namespace engine {

/// The blocking half of `HttpClient`: performs one request at a time, keeping connections open between them.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpLimits limits);

    /// Fails at once when another thread asks for the stop.
    HttpResponse perform(const HttpRequest& request, std::stop_token stop);

private:
    void configure(CURL* transfer, const HttpRequest& request) const;
    CURLcode run(CURL* transfer, std::stop_token stop);

    HttpLimits m_limits;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_connections;
};

} // namespace engine
