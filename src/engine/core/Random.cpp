/*
 * Draws repeatable numbers from a single 64-bit state that moves on with every call to Bits, so a
 * result depends on the seed and on the order of all earlier draws. Game and Visual hand out
 * separate generators, so draws from one do not shift the other.
 */
#include "engine/core/Random.h"

#include "engine/core/System.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

struct Generators : System {
    Random game{Platform::Current().RandomSeed()};
    // Inverted, so that the two sequences start apart even if the platform gives the same seed
    // twice.
    Random visual{~Platform::Current().RandomSeed()};
};

template <glm::length_t N>
glm::vec<N, float> InsideUnitBall(Random& random) {
    glm::vec<N, float> point{};
    // Redrawing points that miss the ball keeps the rest evenly spread, but the number of draws
    // used varies.
    do {
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = random.Range(-1.0f, 1.0f);
    } while (SqrLength(point) > 1.0f);
    return point;
}

}  // namespace

Random& Random::Game() {
    return GetSystem<Generators>().game;
}

Random& Random::Visual() {
    return GetSystem<Generators>().visual;
}

// SplitMix64. The standard library's distributions differ between implementations, which would break replays.
std::uint64_t Random::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::Value() {
    constexpr std::uint64_t kLargest = (1 << 24) - 1;  // all that a float holds exactly
    return static_cast<float>(Bits() & kLargest) / static_cast<float>(kLargest);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Taken in 64 bits, because the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<3>(*this);
}

}  // namespace engine
