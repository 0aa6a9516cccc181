#pragma once

// A figure is a measurement held against a reference from the same run, so that it means the same on any machine.
// Each has a file of its own, which registers it:
//
//     const bench::Figure figure("tool-grid", [](bench::Report& report) {
//         const auto times = bench::race({[&] { scroll(many); }, [&] { scroll(few); }});
//         report.atMost({"1,000 tools", times[0]}, 1.2, {"50 tools", times[1]});
//     });

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One frame at 60 Hz.
inline constexpr double FrameMilliseconds = 1000.0 / 60;

struct Measurement {
    std::string name;
    double value = 0;
    std::string unit = "ms";
};

/// Collects the lines that a figure prints.
class Report {
public:
    /// The target is that `figure` is no more than `factor` times `reference`.
    void atMost(const Measurement& figure, double factor, const Measurement& reference);
    /// The figure could not be taken, which counts as a miss.
    void fail(const std::string& reason);

    const std::vector<std::string>& lines() const { return m_lines; }
    bool missed() const { return m_missed; }

private:
    std::vector<std::string> m_lines;
    bool m_missed = false;
};

/// Registers a figure with Google Benchmark, whose `--benchmark_filter` then finds it by this name. It is
/// taken in a process of its own, and fails if it throws a `std::runtime_error`.
class Figure {
public:
    Figure(const char* name, std::function<void(Report&)> measure);
};

using Work = std::function<void()>;

/// How long the work takes this once.
double milliseconds(const Work& work);

/// The processor time used so far, on CLOCK_THREAD_CPUTIME_ID or CLOCK_PROCESS_CPUTIME_ID. Other programs add nothing.
double processorMilliseconds(clockid_t clock);

/// The median milliseconds of each contender, after a warm-up. They take turns, so that whatever else the machine is
/// doing slows them all alike.
std::vector<double> race(const std::vector<Work>& contenders, int rounds = 200);

} // namespace bench
