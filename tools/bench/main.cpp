// Runs the benchmarks, then prints each figure beside its limit. Exits 1 when a figure is over its limit, and 2 when
// the benchmarks could not run: a wrong argument, a filter that matches none, or a benchmark that failed.
#include <map>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Figure.h"
#include "bench/Probe.h"

namespace {

constexpr int kOverLimit = 1;
constexpr int kCouldNotRun = 2;

// Google Benchmark 1.8 replaced a run's error flag by the reason why it was skipped.
template <class BenchmarkRun>
bool RunFailed(const BenchmarkRun& run) {
    if constexpr (requires { run.error_occurred; }) {
        return run.error_occurred;
    } else {
        return run.skipped == decltype(run.skipped)::SkippedWithError;
    }
}

// Keeps each benchmark's fastest run, which is the one least disturbed by other programs.
class Recorder final : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_None) {}

    bool HasFailed() const { return _hasFailed; }

    // Empty when a filter has left out one of the figure's benchmarks.
    std::optional<double> Measure(const bench::Figure& figure) const {
        const Run* run = Find(figure.benchmark);
        if (run && !figure.counter.empty()) return run->counters.at(figure.counter).value;
        const Run* baseline = Find(figure.baseline);
        if (run && baseline) return Seconds(*run) / Seconds(*baseline);
        return std::nullopt;
    }

private:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (RunFailed(run)) {
                _hasFailed = true;
                return ConsoleReporter::ReportRuns({run});
            }
            if (run.run_type != Run::RT_Iteration) continue;
            Run& fastest = _fastest.try_emplace(Name(run), run).first->second;
            if (Seconds(run) < Seconds(fastest)) fastest = run;
        }
        if (const Run* fastest = runs.front().run_type == Run::RT_Iteration ? Find(Name(runs.front())) : nullptr) {
            ConsoleReporter::ReportRuns({*fastest});
        }
    }

    const Run* Find(const std::string& name) const {
        const auto found = _fastest.find(name);
        return found != _fastest.end() ? &found->second : nullptr;
    }

    static std::string Name(const Run& run) {
        return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
    }
    static double Seconds(const Run& run) { return run.cpu_accumulated_time / static_cast<double>(run.iterations); }

    std::map<std::string, Run> _fastest;
    bool _hasFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == bench::Probe::kOption) {
        bench::Probe::RunHere(argv[2]);
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return kCouldNotRun;
    Recorder recorder;
    const std::size_t benchmarkCount = benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    bool isWithinLimits = true;
    fmt::print("\n");
    for (const bench::Figure& figure : bench::Figure::All()) {
        const std::optional<double> value = recorder.Measure(figure);
        if (!value) continue;
        const char* unit = figure.counter.empty() ? "x" : " ";
        const bool holds = *value <= figure.limit;
        fmt::print("{:<66} {:7.2f}{}  at most {:4}{}  {}\n", figure.text, *value, unit, figure.limit, unit,
                   holds ? "ok" : "OVER");
        isWithinLimits &= holds;
    }
    if (benchmarkCount == 0 || recorder.HasFailed()) return kCouldNotRun;
    return isWithinLimits ? 0 : kOverLimit;
}
