/*
 * Collects tasks from any thread under a mutex for runPosted to run in order. A count of
 * unfinished work lets waitForWork block until each beginWork has been matched by a finishWork.
 */
#include "engine/core/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable workFinished;
    std::vector<MainThread::Task> tasks;
    int unfinishedWork = 0;
    int heldSteps = 0;
};

// Never destroyed: a worker thread may still post while the program exits.
Queue& queue() {
    static auto* shared = new Queue;
    return *shared;
}

std::vector<MainThread::Task> takeTasks() {
    const std::lock_guard lock(queue().mutex);
    // The tasks are taken out under the lock but run after it is released, so a task may itself
    // post. What it posts waits for the next runPosted.
    return std::exchange(queue().tasks, {});
}

} // namespace

void MainThread::post(Task task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void MainThread::beginWork() {
    const std::lock_guard lock(queue().mutex);
    ++queue().unfinishedWork;
}

void MainThread::finishWork(Task result) {
    const std::lock_guard lock(queue().mutex);
    // Queued under the same lock that lowers the count, so once waitForWork returns, the results
    // are there for runPosted.
    if (result) queue().tasks.push_back(std::move(result));
    --queue().unfinishedWork;
    queue().workFinished.notify_all();
}

void MainThread::waitForWork() {
    std::unique_lock lock(queue().mutex);
    queue().workFinished.wait(lock, [] { return queue().unfinishedWork == 0; });
}

void MainThread::runPosted() {
    // After holdPosted(2), two calls only count down and the third runs the tasks.
    if (queue().heldSteps > 0) return holdPosted(queue().heldSteps - 1);
    for (const Task& task : takeTasks()) task();
}

void MainThread::discardPosted() {
    takeTasks();
    holdPosted(0);
}

void MainThread::holdPosted(int steps) {
    queue().heldSteps = steps;
}

} // namespace engine
