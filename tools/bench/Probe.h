#pragma once

#include <string>
#include <string_view>

namespace benchmark {
class State;
}

namespace bench {

// A measurement that needs a process and a display of its own, because it is about launching, memory or first uses.
// `vexa-bench --probe NAME` runs it there. Declare one at namespace scope.
class Probe {
public:
    static constexpr std::string_view kOption = "--probe";

    Probe(std::string name, void (*measure)());

    // Runs it under Xvfb, and makes what it reports the benchmark's counters.
    void Run(benchmark::State& state, const std::string& environment = "") const;

    // These two are for the probe's own process. `where` says in which scene the value was found.
    static void RunHere(const std::string& name);
    static void Report(std::string_view counter, double value, std::string_view where = "");

private:
    std::string _name;
};

// Processor time, which other programs disturb far less than they do the clock.
double ThreadMilliseconds();
double ProcessMilliseconds();

double SecondsSinceLaunch();
double PeakMegabytes();

}  // namespace bench
