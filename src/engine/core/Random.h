#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    // The generator of everything that can change how a run goes.
    static Random& Game();
    // The generator of sparks and flickers, which must not disturb the game's.
    static Random& Visual();

    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t Bits();
    // From 0 to 1, both included.
    float Value();
    // `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    // `high` is included.
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

}  // namespace engine
