/*
 * Keeps the list of figures that namespace-scope declarations fill before main reads it, and
 * replaces the global operator new and delete so that allocations can be counted.
 */
#include "bench/Figure.h"

#include <cstdlib>
#include <new>

namespace bench {

namespace {

// One count per thread needs no locking, and other threads cannot disturb a measurement.
thread_local std::int64_t allocationCount = 0;

// Created on first use, because figures in other files may register before this file's own globals
// are initialised.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

}  // namespace

Figure Figure::Ratio(std::string text, std::string benchmark, std::string baseline, double limit) {
    return Figures().emplace_back(std::move(text), std::move(benchmark), std::move(baseline), "", limit);
}

Figure Figure::Count(std::string text, std::string benchmark, std::string counter, double limit) {
    return Figures().emplace_back(std::move(text), std::move(benchmark), "", std::move(counter), limit);
}

const std::vector<Figure>& Figure::All() {
    return Figures();
}

std::int64_t AllocationCount() {
    return allocationCount;
}

}  // namespace bench

// The address sanitizer has its own, and timings under it mean nothing anyway.
#ifndef __SANITIZE_ADDRESS__

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++bench::allocationCount;
    // malloc may return null for zero bytes, which would look like running out of memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
