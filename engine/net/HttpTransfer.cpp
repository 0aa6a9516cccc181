/*
 * Performs one HTTP request at a time with curl and blocks the calling thread until it ends or is
 * stopped. A request is first checked, then turned into a curl handle, and then driven by a loop
 * over a multi handle. That multi handle outlives the single request, so connections can be reused
 * by later ones. It also lets a stop from another thread wake the waiting loop. A failure comes
 * back as a response with an error text and no status.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/Url.h"

namespace engine {

namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr int PollMilliseconds = 1000;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Download {
    size_t limit;
    std::string bytes = {};

    // Curl calls this for each piece that arrives. Taking fewer bytes than offered makes it fail
    // the transfer, so a body over the limit ends in an error and is not cut short. A body of
    // exactly the limit passes.
    static size_t append(char* data, size_t, size_t count, void* self) {
        Download& download = *static_cast<Download*>(self);
        if (download.bytes.size() + count > download.limit) return 0;
        download.bytes.append(data, count);
        return count;
    }
};

CURLM* makeConnectionPool() {
    // A static local runs the global set-up once, even when several clients start their threads
    // together, and before the first handle exists.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

bool isLoopback(const std::string& host) {
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

/// Why the request cannot be sent; empty when it can.
std::string objectionTo(const HttpRequest& request) {
    if (request.method == HttpMethod::NotSet) return "the request has no method";
    if (!Url::parse(request.url)) return "not an address: " + request.url;
    for (const std::string& line : request.headers) {
        // A line break would end the header early and let the rest of the line pass as another
        // header.
        if (line.find_first_of("\r\n") != std::string::npos) return "a header line holds a line break";
    }
    return {};
}

HeaderList headerListOf(const HttpRequest& request) {
    // To curl "name:" means "leave this header out", and "name;" means "send it empty".
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : request.headers) {
        const size_t colon = line.find(':');
        // Empty means a colon with nothing but spaces after it: "x-key: " goes to curl as
        // "x-key;", while "x-key: 1234" and a line without a colon stay as they are.
        const bool empty = colon != std::string::npos && line.find_first_not_of(' ', colon + 1) == std::string::npos;
        list = curl_slist_append(list, (empty ? line.substr(0, colon) + ";" : line).c_str());
    }
    return {list, curl_slist_free_all};
}

} // namespace

HttpTransfer::HttpTransfer(HttpLimits limits)
    : m_limits(limits), m_connections(makeConnectionPool(), curl_multi_cleanup) {}

HttpResponse HttpTransfer::perform(const HttpRequest& request, std::stop_token stop) {
    if (std::string objection = objectionTo(request); !objection.empty()) return {.error = std::move(objection)};

    const HeaderList headers = headerListOf(request);
    Download download{m_limits.bodyBytes};
    // Declared after the headers and the download, so that it is destroyed before them: the handle
    // keeps plain pointers to both.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    configure(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, &Download::append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &download);

    // Any complete answer counts as success here, a 404 too. A body received in part is dropped
    // with the failure.
    if (const CURLcode result = run(transfer.get(), std::move(stop)); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    const char* url = "";
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // The text belongs to the handle; the response copies it before the handle goes.
    curl_easy_getinfo(transfer.get(), CURLINFO_EFFECTIVE_URL, &url);
    return {.status = static_cast<int>(status), .body = std::move(download.bytes), .url = url};
}

void HttpTransfer::configure(CURL* transfer, const HttpRequest& request) const {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    // Redirects are held to the same protocols, so a server cannot point the transfer at a local
    // file.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    // Curl must not use signals for its timeouts, since transfers run outside the main thread.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.connectTime.count()));
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.transferTime.count()));
    // Dereferencing is allowed because `objectionTo` has already parsed this address.
    if (isLoopback(Url::parse(request.url)->host)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");

    if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
        // The explicit size lets a body hold zero bytes. Curl does not copy the body, so the
        // request must outlive the transfer.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
    // The body options above have made this a POST; this changes the verb and keeps the body.
    if (request.method == HttpMethod::Put) curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Delete) curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, "DELETE");
    if (request.method == HttpMethod::Post) {
        // When a reused connection dies unanswered curl quietly sends the request again: a POST would act twice.
        curl_easy_setopt(transfer, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    }
}

CURLcode HttpTransfer::run(CURL* transfer, std::stop_token stop) {
    CURLM* pool = m_connections.get();
    // Without the wake-up a stop could go unnoticed for a whole poll interval. If the stop came
    // before this line, the callback runs at once and the loop ends after its first round.
    const std::stop_callback wake(stop, [pool] { curl_multi_wakeup(pool); });

    curl_multi_add_handle(pool, transfer);
    int running = 0;
    while (curl_multi_perform(pool, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(pool, nullptr, 0, PollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(pool, &unread);
    // No message means that the loop ended before the transfer did, through a stop or a failure of
    // the pool. A transfer that finished just before the stop still reports its own result.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The handle has to leave the pool before `perform` destroys it.
    curl_multi_remove_handle(pool, transfer);
    return result;
}

} // namespace engine
