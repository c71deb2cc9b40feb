#pragma once

#include <memory>

#include "engine/core/Math.h"

// A straight piece of the track that a snake's head leaves behind. It owns the pieces nearer the tail.
struct RoadLine {
    engine::Vec3 endPoint() const { return startPoint + direction * length; }

    engine::Vec3 startPoint{};  // the end nearer the head
    engine::Vec3 direction{};   // away from the head
    float length = 0.0f;
    std::unique_ptr<RoadLine> nextRoadLine;
};
