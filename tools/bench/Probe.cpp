/*
 * Runs a measurement in a fresh copy of this program and brings its results back as text. Run
 * starts the copy under Xvfb with the probe's name, main there calls RunHere, and the measuring
 * function prints through Report. Run reads those lines from the pipe into counters and a label,
 * so Report's format and the parsing must change together.
 */
#include "bench/Probe.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

namespace {

std::map<std::string, void (*)()>& Probes() {
    static std::map<std::string, void (*)()> probes;
    return probes;
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Probe::Probe(std::string name, void (*measure)()) : _name(std::move(name)) {
    Probes()[_name] = measure;
}

void Probe::Run(benchmark::State& state, const std::string& environment) const {
    // The path names this process by number, because /proc/self would mean whichever process opens
    // it. The environment stands first, where the shell takes it as assignments.
    const std::string command =
        fmt::format("{} SDL_AUDIODRIVER=dummy xvfb-run -a /proc/{}/exe {} {}", environment, getpid(), kOption, _name);
    for (auto _ : state) {
        std::FILE* output = popen(command.c_str(), "r");
        std::string places;
        for (char line[256]; output && std::fgets(line, sizeof(line), output);) {
            std::istringstream words(line);
            std::string counter;
            std::string where;
            double value = 0.0;
            // The line "loadStall 41.5 Levels/A" sets the counter loadStall to 41.5 and adds
            // "loadStall in Levels/A; " to the label. Without a place only the counter is set.
            if (words >> counter >> value) state.counters[counter] = value;
            if (std::getline(words >> std::ws, where)) places += fmt::format("{} in {}; ", counter, where);
        }
        state.SetLabel(places);
        if (!output || pclose(output) != 0) state.SkipWithError("the probe failed");
    }
}

void Probe::RunHere(const std::string& name) {
    // Throws for a name that no probe has registered.
    Probes().at(name)();
}

void Probe::Report(std::string_view counter, double value, std::string_view where) {
    fmt::print("{} {} {}\n", counter, value, where);
}

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// From before the libraries were loaded, which only the kernel knows.
double SecondsSinceLaunch() {
    // Field 22 is the start time in clock ticks since boot, hence the boot clock below. At 100
    // ticks a second, 123456 means 1234.56 s, so a clock at 1235.00 gives 0.44 s.
    constexpr int kStartTimeField = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) status >> field;
    return Milliseconds(CLOCK_BOOTTIME) / 1e3 - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes. It never falls, so a later reading includes all earlier
    // use.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
