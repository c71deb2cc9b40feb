#pragma once

#include "engine/scene/Object.h"

// Moves an object up to `step` towards a waypoint. True when it stood on the waypoint already, so a traveller spends
// one step on each.
inline bool StepTowards(engine::Object& traveller, engine::Vec3 waypoint, float step) {
    constexpr float kArrived = 0.01f;
    const engine::Vec3 from = traveller.Position();
    traveller.SetPosition(engine::MoveTowards(from, waypoint, step));
    return engine::Distance(from, waypoint) < kArrived;
}
