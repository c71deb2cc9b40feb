#pragma once

#include <optional>
#include <vector>

namespace engine {

// A value that changes along keyframes, and holds its first and last value outside them.
//
// In content a curve is a number (a constant) or a list of keys. [time, value] keys are joined by straight lines;
// [time, value, slope] and [time, value, slopeIn, slopeOut] bend the line, so [[0, 0, 0], [1, 1, 0]] eases in and out.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        std::optional<float> slopeIn;  // none: straight from the neighbouring key
        std::optional<float> slopeOut;
    };

    Curve() = default;
    // The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    // A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
