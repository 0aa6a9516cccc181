#pragma once

#include <functional>

namespace engine {

/// The way back from a background thread. What is posted here runs on the main thread at the start of the next step,
/// in the order of posting.
class MainThread {
public:
    using Task = std::function<void()>;

    /// From any thread. The task is destroyed on the main thread.
    static void post(Task task);

    /// Announces background work whose result a stepped run should wait for. Each call is matched by one `finishWork`.
    static void beginWork();
    /// From any thread: posts the result, if there is one, and ends the work.
    static void finishWork(Task result = {});
    /// Blocks until all announced work has finished.
    static void waitForWork();

    /// Runs what has been posted so far; what those tasks post waits for the next call.
    static void runPosted();
    static void discardPosted();
    /// A stepped run's slow network: `runPosted` does nothing for this many calls.
    static void holdPosted(int steps);
};

} // namespace engine
