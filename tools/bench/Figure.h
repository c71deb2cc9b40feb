// The figures that the program prints after the raw timings: each is one promise about speed, and what was measured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Declare one at namespace scope, beside the benchmarks that it names.
struct Figure {
    // The processor time of one benchmark over that of another.
    static Figure Ratio(std::string text, std::string benchmark, std::string baseline, double limit);
    // One of a benchmark's counters.
    static Figure Count(std::string text, std::string benchmark, std::string counter, double limit);

    static const std::vector<Figure>& All();

    std::string text;
    std::string benchmark;
    std::string baseline;
    std::string counter;
    double limit = 0.0;
};

// How often this thread has called operator new.
std::int64_t AllocationCount();

}  // namespace bench
