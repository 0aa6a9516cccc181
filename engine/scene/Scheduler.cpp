/*
 * Keeps running actions and timers in two lists, in the order they were started, and advances them
 * once per step. A step runs the due actions, then the due timers, and only then sweeps out the
 * ended jobs. Stopping just marks a job, and a job whose target is gone counts as ended without
 * being touched. Both lists belong to the whole program, so calls made from inside a callback work
 * on the very lists being stepped.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Weak.h"
#include "engine/scene/Node.h"

#include <deque>

namespace engine {
namespace {

/// What actions and timers share. A job that ends is only marked, and swept away between steps, because it may be the
/// very one that is running.
struct Job {
    explicit Job(Object* owner) : target(owner), node(dynamic_cast<Node*>(owner)), address(owner) {}

    // A dead target ends the job, so a new object that happens to get the same address does not
    // inherit it.
    bool isOver() const { return stopped || !target; }
    bool belongsTo(const Object* owner) const { return address == owner && !isOver(); }
    // The target is checked first, because `node` must not be read once the target is gone.
    bool isDue() const { return !isOver() && !paused && (!node || node->isOnStage()); }

    Weak<Object> target;
    Node* node;
    const Object* address;
    bool paused = false;
    bool stopped = false;
};

struct RunningAction : Job {
    RunningAction(Node* owner, Action toRun) : Job(owner), action(std::move(toRun)) {}

    void advance(float seconds) {
        // The action starts on the first step in which the node is due, not when it is handed
        // over.
        if (!playback) playback = action.start(*node);
        elapsed += seconds;
        // Marked before the playback runs, so a stop made from inside it is not overwritten. The
        // last call gets the exact duration: at 1.02 of 1 second it is given 1.
        stopped = action.isOverAfter(elapsed);
        playback(stopped ? action.duration() : elapsed);
    }

    Action action;
    Action::Playback playback;
    double elapsed = 0;
};

struct Timer : Job {
    Timer(Object* owner, std::string key, Timing when, std::function<void(float)> call)
        : Job(owner), function(std::move(key)), timing(when), callback(std::move(call)) {}

    // Calls at most once a step. With an interval of 1, a step of 3.5 seconds calls once and
    // leaves 2.5, which is cut to 1, so the next step calls again.
    void advance(float seconds) {
        // Many small steps may add up to just under the wait; without the margin the call would
        // slip to the next step.
        constexpr double Margin = 1e-5;
        const double wait = timing.delay > 0 ? timing.delay : timing.interval;
        waited += seconds;
        sinceLastCall += seconds;
        if (waited < wait - Margin) return;

        // What is left over counts towards the next call, so that a timer does not drift.
        waited = std::min<double>(waited - wait, timing.interval);
        timing.delay = 0;
        // A `repeat` of 2 gives three calls: it is compared as 2, 1 and 0, and the last one stops
        // the timer. The mark comes before the callback, so scheduling the same function there
        // adds a fresh timer.
        if (timing.repeat != Timing::Forever) stopped = timing.repeat-- == 0;
        callback(std::exchange(sinceLastCall, 0.f));
    }

    std::string function;
    Timing timing;
    std::function<void(float)> callback;
    double waited = 0;
    float sinceLastCall = 0;
};

// Deques, since a job adds others while it runs. Never destroyed: nodes that go at exit still come here.
auto& actions = *new std::deque<RunningAction>;
auto& timers = *new std::deque<Timer>;

template <class Jobs>
void advanceFirst(Jobs& jobs, std::size_t count, float seconds) {
    for (std::size_t index = 0; index < count; ++index) {
        auto& job = jobs[index];
        if (!job.isDue()) continue;
        // Holds the target until its job returns, even if the callback drops the last other
        // reference.
        const Ref<Object> alive = job.target.get();
        job.advance(seconds);
    }
}

/// The ended jobs are destroyed only after the list is in order again: what they held may call the scheduler as it
/// goes.
template <class Jobs>
void sweep(Jobs& jobs) {
    if (std::none_of(jobs.begin(), jobs.end(), std::mem_fn(&Job::isOver))) return;
    Jobs old = std::exchange(jobs, {});
    for (auto& job : old) {
        if (!job.isOver()) jobs.push_back(std::move(job));
    }
}

template <class Jobs>
void stopAll(Jobs& jobs, const Object* target) {
    for (Job& job : jobs) job.stopped |= job.address == target;
}

Timer* findTimer(const Object* target, const std::string& function) {
    for (Timer& timer : timers) {
        if (timer.belongsTo(target) && timer.function == function) return &timer;
    }
    return nullptr;
}

} // namespace

void Scheduler::addTimer(Object* target, std::string function, Timing timing, std::function<void(float)> callback) {
    // Only the interval changes; the time already waited stays. A timer 0.6 seconds into an
    // interval of 1 that is set to 0.5 fires on its next due step.
    if (Timer* timer = findTimer(target, function)) {
        timer->timing.interval = timing.interval;
    } else {
        timers.emplace_back(target, std::move(function), timing, std::move(callback));
    }
}

void Scheduler::removeTimer(const Object* target, const std::string& function) {
    if (Timer* timer = findTimer(target, function)) timer->stopped = true;
}

bool Scheduler::hasTimer(const Object* target, const std::string& function) {
    return findTimer(target, function) != nullptr;
}

void Scheduler::unscheduleAll(const Object* target) {
    stopAll(timers, target);
}

void Scheduler::runAction(Node* node, Action action) {
    if (action) actions.emplace_back(node, std::move(action));
}

void Scheduler::stopActions(const Node* node) {
    stopAll(actions, node);
}

bool Scheduler::hasActions(const Node* node) {
    return std::any_of(actions.begin(), actions.end(), [&](const Job& job) { return job.belongsTo(node); });
}

void Scheduler::setPaused(const Object* target, bool paused) {
    const auto mark = [&](Job& job) {
        if (job.belongsTo(target)) job.paused = paused;
    };
    std::for_each(actions.begin(), actions.end(), mark);
    std::for_each(timers.begin(), timers.end(), mark);
}

void Scheduler::step(float seconds) {
    // Counted before the actions run, so that a timer started by an action waits for the next
    // step.
    const std::size_t timerCount = timers.size();
    advanceFirst(actions, actions.size(), seconds);
    advanceFirst(timers, timerCount, seconds);
    sweep(actions);
    sweep(timers);
}

void Scheduler::clear() {
    // The list is already empty when the old jobs are destroyed at the end of the statement.
    std::exchange(actions, {});
    std::exchange(timers, {});
}

} // namespace engine
