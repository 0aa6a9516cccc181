/*
 * Queues requests for a single worker thread and brings the responses back through `MainThread`.
 * Requests cross to the thread under a mutex, while callbacks wait in a queue of their own that
 * the main thread alone touches. One thread handles the requests in turn, so the front callback
 * belongs to the response that arrives. Cancelling destroys the worker, and responses already
 * posted then find it gone.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/net/HttpTransfer.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

/// The thread and its queue. The callbacks stay behind on the main thread, in the order of their requests.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    explicit Worker(HttpLimits limits) : m_transfer(limits), m_thread([this](std::stop_token stop) { run(stop); }) {}

    // The join comes first: after it the thread no longer touches the queue, which can be counted
    // without the lock. The request under way has ended its own work by then; those still queued
    // need theirs ended here, or `waitForWork` would block for good.
    ~Worker() {
        m_thread.request_stop();
        m_thread.join();
        for (size_t unsent = m_requests.size(); unsent > 0; --unsent) MainThread::finishWork();
    }

    void add(HttpRequest request, Callback callback) {
        m_callbacks.push_back(std::move(callback));
        MainThread::beginWork();
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
        m_requestAdded.notify_one();
    }

private:
    void run(std::stop_token stop) {
        while (const std::optional<HttpRequest> request = takeRequest(stop)) {
            // The pointer is weak, so that a posted response neither keeps a cancelled worker
            // alive nor calls back for it. It is set by now, since no request can be added before
            // `make_shared` has returned.
            MainThread::finishWork([worker = weak_from_this(), response = m_transfer.perform(*request, stop)] {
                const Callback callback = worker.expired() ? nullptr : worker.lock()->takeCallback();
                if (callback) callback(response);
            });
        }
    }

    std::optional<HttpRequest> takeRequest(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        m_requestAdded.wait(lock, stop, [this] { return !m_requests.empty(); });
        // A stop wins over requests that are still queued.
        if (stop.stop_requested()) return std::nullopt;
        return takeFirst(m_requests);
    }

    Callback takeCallback() { return takeFirst(m_callbacks); }

    template <class T>
    static T takeFirst(std::deque<T>& queue) {
        // The callback leaves the queue before it is called, so it may itself send or cancel.
        T first = std::move(queue.front());
        queue.pop_front();
        return first;
    }

    std::deque<Callback> m_callbacks;
    std::mutex m_mutex;
    std::condition_variable_any m_requestAdded;
    std::deque<HttpRequest> m_requests;
    HttpTransfer m_transfer;
    // Declared last, because the thread starts at once and uses the members above.
    std::jthread m_thread;
};

HttpClient& HttpClient::shared() {
    // `Singleton` holds counted objects, which the client is not.
    struct Shared : Object {
        HttpClient client;
    };
    return Singleton<Shared>::get()->client;
}

HttpClient::HttpClient(HttpLimits limits) : m_limits(limits) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!m_worker) m_worker = std::make_shared<Worker>(m_limits);
    m_worker->add(std::move(request), std::move(callback));
}

void HttpClient::cancelAll() {
    // Blocks until the thread has ended; the stop interrupts a transfer under way. The next `send`
    // makes a new worker.
    m_worker.reset();
}

} // namespace engine
