// Shapes for OnDrawGizmos. Each is drawn in the colour it is given, and leaves the gizmos' colour as it was.
// `smoothness` is the number of sides of a whole circle, at least 3.
#pragma once

#include "engine/scene/Gizmos.h"

namespace GizmosUtility {

void DrawLine(engine::Gizmos& gizmos, engine::Vec3 start, engine::Vec3 end, engine::Color color);
void DrawLine(engine::Gizmos& gizmos, engine::Vec2 start, engine::Vec2 end, engine::Color color);
void DrawCircle2D(engine::Gizmos& gizmos, engine::Vec3 position, float radius, engine::Color color, float smoothness);
// `angle` degrees wide, around the direction `rotate`. The arc lies in the play plane wherever the centre is.
void DrawSector2D(engine::Gizmos& gizmos, engine::Vec3 position, float radius, engine::Color color, float smoothness,
                  float angle, float rotate);
// A line with a dot at its start.
void DrawArrow(engine::Gizmos& gizmos, engine::Vec3 start, engine::Vec3 end, engine::Color color);

// These three are turned and scaled about `center`, and flattened onto it.

void DrawArrow(engine::Gizmos& gizmos, engine::Vec3 start, engine::Vec3 end, engine::Quat rotate, engine::Vec2 scale,
               engine::Vec3 center, engine::Color color);
void DrawCube2D(engine::Gizmos& gizmos, engine::Vec3 position, engine::Quat rotate, engine::Vec2 scale,
                engine::Vec2 size, engine::Vec3 center, engine::Color color);
// `direction` 1 to 4 is an arrow up, down, right or left across the rectangle. Any other draws none.
void DrawCubeArrow2D(engine::Gizmos& gizmos, engine::Vec3 position, engine::Quat rotate, engine::Vec2 scale,
                     engine::Vec2 size, engine::Vec3 center, int direction, engine::Color color);

}  // namespace GizmosUtility
