/*
 * Turns a share of the time into a share of the way. Each curve family is written once, in its
 * "in" form, and Eased makes the "out" and "in-out" forms from that by mirroring. The table and
 * the enum must therefore keep the same order, with three enum values to one table entry.
 */
#include "engine/animation/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace engine {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // goes a tenth too far
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * kPi / kPeriod);
}

// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    // Runs from 2.75 down to 0, so the smallest arc comes first and the highest ends at 1.
    const float fall = (1.0f - t) * 2.75f;
    const auto arc = [fall](float middle, float halfWidth) {
        return halfWidth * halfWidth - (fall - middle) * (fall - middle);
    };
    if (fall < 1.0f) return arc(0.0f, 1.0f);
    if (fall < 2.0f) return arc(1.5f, 0.5f);
    if (fall < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

// The "in" form of each family, in the order of Ease.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    Elastic,
    Back,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float share) {
    if (ease == Ease::Linear || share <= 0.0f || share >= 1.0f) return Clamp01(share);

    // InOutCubic is 9 and InSine 1, so index is 8: 8 / 3 picks entry 2, the cubic, and 8 % 3 = 2
    // the in-out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(share);
        case 1: return 1.0f - in(1.0f - share);
        default: return share < 0.5f ? in(2.0f * share) / 2.0f : 1.0f - in(2.0f - 2.0f * share) / 2.0f;
    }
}

}  // namespace engine
