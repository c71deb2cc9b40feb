/*
 * Moves objects round a centre in two ways. RotateProp creates its props once as children and then
 * turns its own object, which carries the ring along rigidly. RotateSawSolid does not turn itself:
 * it works out each saw's place every frame from one shared clock, so saws of different speeds
 * keep independent orbits.
 */
#include "level/rotators/Orbits.h"

#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kDegreesPerSpeed = 100.0f;
constexpr Color kOrbitColor{1, 1, 0, 1};

// An angle of 0 gives (0, 1), straight up, and a quarter turn gives (1, 0), to the right.
Vec3 ClockwiseFromUp(float radians) {
    return {std::sin(radians), std::cos(radians), 0.0f};
}

}  // namespace

void RotateProp::Describe(Fields<RotateProp>& fields) {
    fields.Add("prop", &RotateProp::prop)
        .Add("number", &RotateProp::number)
        .Add("speed", &RotateProp::speed)
        .Add("radius", &RotateProp::radius)
        .Add("counterClock", &RotateProp::counterClock);
}

void RotateProp::OnStart() {
    // Seven props stand 51 degrees apart, the last at 306, which leaves a gap of 54. With number 0
    // the body does not run, so the division is not reached.
    for (int i = 0; i < number; ++i) {
        const int spacing = 360 / number;  // in whole degrees, so that the gap after the last prop may be wider
        const auto degree = static_cast<float>(spacing * i);
        const Vec3 place = Owner().Position() + ClockwiseFromUp(degree * kDegreesToRadians) * radius;
        Instantiate(prop, {Owner(), place, Owner().Rotation()});
    }
}

void RotateProp::OnPhysicsStep() {
    Owner().Rotate(kForward * ((counterClock ? speed : -speed) * kDegreesPerSpeed * Time::Delta()));
}

void RotateProp::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor(kOrbitColor);
    gizmos.Circle(Owner().Position(), radius);
}

void RotateSawSolid::CirclePathSaw::Describe(Fields<CirclePathSaw>& fields) {
    fields.Add("sawObject", &CirclePathSaw::sawObject)
        .Add("startDegree", &CirclePathSaw::startDegree)
        .Add("speed", &CirclePathSaw::speed)
        .Add("radius", &CirclePathSaw::radius)
        .Add("counterClock", &CirclePathSaw::counterClock)
        .Add("rotateSpeed", &CirclePathSaw::rotateSpeed);
}

void RotateSawSolid::Describe(Fields<RotateSawSolid>& fields) {
    fields.Add("CirclePathSawArray", &RotateSawSolid::CirclePathSawArray);
}

void RotateSawSolid::OnStart() {
    for (CirclePathSaw& orbit : CirclePathSawArray)
        orbit.saw = Instantiate(orbit.sawObject, {Owner(), PlaceOf(orbit), Owner().Rotation()});
}

void RotateSawSolid::OnFrame() {
    timeRecorder += Time::Delta();
    for (const CirclePathSaw& orbit : CirclePathSawArray) {
        if (!orbit.saw) continue;
        orbit.saw->Rotate(orbit.rotateSpeed * Time::Delta());
        orbit.saw->SetPosition(PlaceOf(orbit));
    }
}

// The place depends on the clock and the centre's present position, not on where the saw was last,
// so the saws follow a centre that moves.
Vec3 RotateSawSolid::PlaceOf(const CirclePathSaw& orbit) const {
    Vec3 outwards = ClockwiseFromUp(timeRecorder * orbit.speed + orbit.startDegree * kDegreesToRadians);
    // Swapping sine and cosine reverses the direction and moves the zero: a startDegree of 90 is
    // on the right clockwise, but at the top with counterClock.
    if (orbit.counterClock) std::swap(outwards.x, outwards.y);
    return Owner().Position() + outwards * orbit.radius;
}

void RotateSawSolid::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor(kOrbitColor);
    for (const CirclePathSaw& orbit : CirclePathSawArray) gizmos.Circle(Owner().Position(), orbit.radius);
}
