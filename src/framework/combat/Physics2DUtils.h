// Laser rays that bounce off mirrors.
#pragma once

#include "engine/physics/Physics.h"

namespace Vexa::Tool::Physics2DUtils {

// What ended a ray that can hurt.
enum class LazerEnd { Nothing, Solid, Player };

// Follows a ray from mirror to mirror. Each stretch may be `length` long, starts `precision` off its mirror and uses
// up one of `cnt`. Every hit is appended to `queues`, the solid that stops the ray last. Returns false when the ray
// ends in free space, and only then writes its end to `lastUnhitPoint`.
bool RaycastLazer(engine::Vec2 startPoint, engine::Vec2 direct, float length, engine::LayerMask reflectMask,
                  engine::LayerMask solidMask, float precision, int& cnt, std::vector<engine::RayHit>& queues,
                  engine::Vec2& lastUnhitPoint);

// The same ray, which also ends on the player. A layer in several masks is a mirror first, then a solid.
LazerEnd RaycastLazerHurt(engine::Vec2 startPoint, engine::Vec2 direct, float length, engine::LayerMask reflectMask,
                          engine::LayerMask solidMask, engine::LayerMask playerMask, float precision, int& cnt,
                          std::vector<engine::RayHit>& queues, engine::Vec2& lastUnhitPoint);

}  // namespace Vexa::Tool::Physics2DUtils
