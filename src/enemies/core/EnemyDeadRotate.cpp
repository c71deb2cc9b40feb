/*
 * Draws one random axis and one speed at the start, and keeps their product for others to read.
 */
#include "enemies/core/EnemyDeadRotate.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

using namespace engine;

void EnemyDeadRotate::Describe(Fields<EnemyDeadRotate>& fields) {
    fields.Add("minRotateSpeed", &EnemyDeadRotate::minRotateSpeed)
        .Add("maxRotateSpeed", &EnemyDeadRotate::maxRotateSpeed);
}

void EnemyDeadRotate::OnStart() {
    const Vec3 axis = Normalized(Random::Visual().InsideUnitSphere());
    // The axis has length 1, so the vector's length is the drawn speed.
    rotateVelocity = axis * Random::Visual().Range(minRotateSpeed, maxRotateSpeed);
}
