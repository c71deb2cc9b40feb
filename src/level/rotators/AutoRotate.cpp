/*
 * Gives the object a random starting angle if an axis is chosen, then turns it every frame by its
 * speed times the elapsed seconds.
 */
#include "level/rotators/AutoRotate.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

using namespace engine;

void AutoRotate::Describe(Fields<AutoRotate>& fields) {
    fields.Add("speed", &AutoRotate::speed)
        .Add("counterClock", &AutoRotate::counterClock)
        .Add("randomInStartX", &AutoRotate::randomInStartX)
        .Add("randomInStartY", &AutoRotate::randomInStartY)
        .Add("randomInStartZ", &AutoRotate::randomInStartZ)
        .Add("unscaledTime", &AutoRotate::unscaledTime);
}

void AutoRotate::OnStart() {
    if (!randomInStartX && !randomInStartY && !randomInStartZ) return;
    // Z wins over Y, and Y over X. The product below keeps one component between -1 and 1, so 0.25
    // gives 90 degrees; the placed rotation is replaced, not added to.
    const Vec3 axis = randomInStartZ ? kForward : randomInStartY ? kUp : kRight;
    Owner().SetEuler(Random::Game().InsideUnitSphere() * axis * 360.0f);
}

void AutoRotate::OnFrame() {
    Owner().Rotate((counterClock ? -speed : speed) * (unscaledTime ? Time::RealDelta() : Time::Delta()));
}
