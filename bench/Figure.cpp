/*
 * Registers figures with Google Benchmark, takes each in a forked process and times competing
 * pieces of work. A Figure's constructor only stores a closure. When the benchmark runs it,
 * takeApart forks, the child fills a Report through the measure function and prints its lines, and
 * the exit status tells the parent whether to set the missed counter. race supplies medians that a
 * measure function can pass on to the report.
 */
#include "bench/Figure.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

std::string describe(const Measurement& measurement) {
    return fmt::format("{} {:.2f} {}", measurement.name, measurement.value, measurement.unit);
}

// Works on a copy, as nth_element reorders it. Of 200 samples it gives the 101st smallest, not a
// mean of two, and it needs at least one.
double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

/// Prints the figure's lines. False when it misses.
bool take(const char* name, const std::function<void(Report&)>& measure) {
    Report report;
    try {
        measure(report);
    } catch (const std::runtime_error& error) {
        report.fail(error.what());
    }
    for (const std::string& line : report.lines()) fmt::print("{}: {}\n", name, line);
    return !report.missed();
}

/// The same in a process of its own, so that no figure inherits the memory or the warm caches of another.
bool takeApart(const char* name, const std::function<void(Report&)>& measure) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) std::exit(take(name, measure) ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    // A child killed by a signal has no exit status, so it counts as a miss, as does a failed
    // fork.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        return WEXITSTATUS(status) == EXIT_SUCCESS;
    fmt::print("{}: its process did not run to the end | FAILED\n", name);
    return false;
}

} // namespace

void Report::atMost(const Measurement& figure, double factor, const Measurement& reference) {
    const bool met = figure.value <= factor * reference.value;
    m_missed |= !met;
    m_lines.push_back(fmt::format("{} | {} | {:.2f}x, at most {}x | {}", describe(figure), describe(reference),
                                  figure.value / reference.value, factor, met ? "ok" : "MISSED"));
}

void Report::fail(const std::string& reason) {
    m_missed = true;
    m_lines.push_back(reason + " | FAILED");
}

// The name is kept as a pointer, so it must live as long as the benchmark, as a string literal
// does.
Figure::Figure(const char* name, std::function<void(Report&)> measure) {
    const auto run = [name, measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] auto once : state) state.counters["missed"] = !takeApart(name, measure);
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1);
}

double milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double processorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

std::vector<double> race(const std::vector<Work>& contenders, int rounds) {
    constexpr int WarmUpRounds = 3;
    std::vector<std::vector<double>> samples(contenders.size());
    for (int round = -WarmUpRounds; round < rounds; ++round) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const double time = milliseconds(contenders[i]);
            // Rounds -3 to -1 run like the others, but their times are dropped.
            if (round >= 0) samples[i].push_back(time);
        }
    }
    std::vector<double> medians(samples.size());
    std::ranges::transform(samples, medians.begin(), median);
    return medians;
}

} // namespace bench
