// zoruma-bench prints each figure beside its reference, one a line, and exits with 1 when one misses its target.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

/// The figures print their own lines; this only notes whether one missed.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            m_missed |= run.counters.at("missed").value != 0;
        }
    }

    bool missed() const { return m_missed; }

private:
    bool m_missed = false;
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    FigureReporter reporter;
    const std::size_t figures = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return figures == 0 || reporter.missed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
