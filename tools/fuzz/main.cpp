// vexa-fuzz TARGET CORPUS [libFuzzer's options] adds a target's samples to the corpus folder, and fuzzes from there.
// Given files in place of the folder, it replays them.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "fuzz/Target.h"

namespace {

std::unique_ptr<fuzz::Target> target;

[[gnu::section("__libfuzzer_extra_counters")]] std::uint8_t blockCounters[1 << 16];

int Feed(const std::uint8_t* data, std::size_t size) {
    target->Feed(std::string(data, data + size));
    return 0;
}

}  // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const std::uint8_t*, std::size_t));

// g++ reports coverage by a call in every block of code, which libFuzzer no longer understands. The linker leads the
// calls here, and libFuzzer reads the counters.
[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++blockCounters[(block ^ block >> 16) % sizeof blockCounters];
}

// libFuzzer has no use for comparisons of floats.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "vexa-fuzz {} CORPUS [OPTIONS]\n", fmt::join(fuzz::Target::Names(), "|"));
        return EXIT_FAILURE;
    }
    target = fuzz::Target::Make(argv[1]);
    std::atexit([] { target.reset(); });  // libFuzzer ends by exit, and the engine must go before its statics

    if (const std::filesystem::path corpus = argv[2]; is_directory(corpus)) {
        int count = 0;
        for (const std::string& sample : target->Samples())
            std::ofstream(corpus / fmt::format("sample-{}", ++count), std::ios::binary) << sample;
    }
    argv[1] = argv[0];
    return LLVMFuzzerRunDriver(&--argc, &++argv, Feed);
}
