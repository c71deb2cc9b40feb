/*
 * Finds the two keys around a time and blends between their values, where a missing slope leaves
 * its end of the line unbent.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Constant(float value) {
    return Curve({Key{0.0f, value}});
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({Key{fromTime, fromValue}, Key{toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // The first key later than `time`, so of two keys at the same time the last one counts, and
    // `length` below is never zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    // A cubic Hermite segment, written as the straight line plus what the two slopes bend it by.
    const Key& from = next[-1];
    const float length = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / length;
    const float bendOut = from.slopeOut ? *from.slopeOut * length - rise : 0.0f;
    const float bendIn = next->slopeIn ? *next->slopeIn * length - rise : 0.0f;
    // From (0, 0) to (1, 1) with both slopes 0, each bend is -1, so t = 0.25 gives 0.25 + 0.1875 *
    // -0.5 = 0.15625.
    return from.value + rise * t + t * (1.0f - t) * (bendOut * (1.0f - t) - bendIn * t);
}

}  // namespace engine
