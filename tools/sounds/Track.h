#pragma once

#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/WavHeader.h"

namespace sounds {

// One moment of sound: x for the left ear and y for the right, with 1 as full scale.
using Frame = glm::vec2;
using Track = std::vector<Frame>;

inline constexpr float kSampleRate = engine::WavHeader::kSampleRate;

inline std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

}  // namespace sounds
