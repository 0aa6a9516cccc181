#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get = 0, Post = 1, Put = 2, Delete = 3, NotSet = 4 };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Whole lines such as "x-key: 1234". One with nothing after the colon is sent too.
    std::vector<std::string> headers = {};
    std::string body = {};
    /// Off by default, since the headers, which may hold a secret, would follow to wherever the server points.
    bool followRedirects = false;
};

struct HttpResponse {
    static constexpr int Failed = -1;
    static constexpr int Ok = 200;

    /// The HTTP status, or `Failed` when no complete answer arrived.
    int status = Failed;
    std::string body = {};
    /// Where the answer came from, after any redirects.
    std::string url = {};
    /// Why the transfer failed.
    std::string error = {};
};

struct HttpLimits {
    std::chrono::milliseconds connectTime = std::chrono::seconds(15);
    std::chrono::milliseconds transferTime = std::chrono::seconds(60);
    size_t bodyBytes = 64 << 20;
};

/// Runs http and https requests one after another on a thread of its own, and calls back on the main thread in the
/// order of sending. A request under way is pending work of `MainThread`, so a stepped run can wait for it.
class HttpClient {
public:
    /// Called, and destroyed, on the main thread: it may capture `Ref`s and whatever else identifies the request.
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient();

    /// Returns at once. The callback comes exactly once, also for a request that cannot be sent.
    void send(HttpRequest request, Callback callback);
    /// Abandons every request under way; their callbacks never come. Destruction does the same.
    void cancelAll();

private:
    class Worker;

    HttpLimits m_limits;
    std::shared_ptr<Worker> m_worker;
};

} // namespace engine
