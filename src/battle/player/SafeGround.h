// What the ball and the robot need to know of the floor in a level with pits.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Gizmos;
}

// Whether any of a round body is over the floor.
bool IsOverGround(engine::Vec2 position, float radius);

// Whether the body could be revived here: lasting floor all round it, and nothing near that hurts.
bool IsSafeGround(engine::Vec2 position, float radius);
void DrawSafeGroundProbes(engine::Gizmos& gizmos, engine::Vec3 position, float radius);
