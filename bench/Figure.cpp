#include "bench/Figure.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

std::string describe(const Measurement& measurement) {
    return fmt::format("{} {:.2f} {}", measurement.name, measurement.value, measurement.unit);
}

double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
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

Figure::Figure(const char* name, std::function<void(Report&)> measure) {
    const auto run = [name, measure = std::move(measure)](benchmark::State& state) {
        Report report;
        for ([[maybe_unused]] auto once : state) measure(report);

        std::string text;
        for (const std::string& line : report.lines()) text += fmt::format("{}: {}\n", name, line);
        state.SetLabel(text);
        state.counters["missed"] = report.missed();
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1);
}

double milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> race(const std::vector<Work>& contenders, int rounds) {
    constexpr int WarmUpRounds = 3;
    std::vector<std::vector<double>> samples(contenders.size());
    for (int round = -WarmUpRounds; round < rounds; ++round) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const double time = milliseconds(contenders[i]);
            if (round >= 0) samples[i].push_back(time);
        }
    }
    std::vector<double> medians(samples.size());
    std::ranges::transform(samples, medians.begin(), median);
    return medians;
}

} // namespace bench
