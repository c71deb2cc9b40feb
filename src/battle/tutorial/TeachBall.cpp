/*
 * Animates a demonstration ball from what its path runner reports each frame. The velocity turns
 * the rolling parts, and the curve value serves as the pace: below 1 the aim begins or goes on,
 * otherwise it ends. The same pace drives the particles, and the line is drawn last, after the
 * aiming state has been settled.
 */
#include "battle/tutorial/TeachBall.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "level/paths/PathRunnerEx.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Vec3 kLineLift{0.0f, 0.0f, -0.1f};

}  // namespace

void TeachBall::Describe(Fields<TeachBall>& fields) {
    fields.Add("_runner", &TeachBall::_runner)
        .Add("_rotates", &TeachBall::_rotates)
        .Add("_ballRpm", &TeachBall::_ballRpm)
        .Add("_aimTime", &TeachBall::_aimTime)
        .Add("_aimAngle", &TeachBall::_aimAngle)
        .Add("_aimLength", &TeachBall::_aimLength)
        .Add("_line", &TeachBall::_line)
        .Add("_particle", &TeachBall::_particle);
}

void TeachBall::OnFrame() {
    Roll();
    const float pace = _runner->curveValue();
    if (pace < 1.0f) {
        StartAim();
    } else {
        StopAim();
    }
    _particle->SetSimulationSpeed(pace);
    if (_aiming) DrawAim();
}

void TeachBall::StartAim() {
    // OnFrame calls this in every slow frame; only the first creates the ring and restarts the
    // line.
    if (std::exchange(_aiming, true)) return;
    App::Resource().Create("Particle", "TouEnterBulletTimeRing", Owner().Position());
    _aimTimer = 0.0f;
}

void TeachBall::StopAim() {
    if (std::exchange(_aiming, false)) _line->SetPoints({});
}

void TeachBall::Roll() {
    const Vec2 velocity = _runner->velocity();
    // A ball at rest has no axis to roll about.
    if (velocity == Vec2(0.0f)) return;
    // At 0.03 turns a unit, each unit travelled turns the parts by 10.8 degrees.
    const float degrees = _ballRpm * 360.0f * Length(velocity) * Time::RealDelta();
    // The axis lies in the plane at right angles to the motion. Multiplying from the left turns
    // each part about that world axis, however far it has already rolled.
    const Quat turn = AngleAxis(degrees, {velocity.y, -velocity.x, 0.0f});
    for (const Ref<Object>& part : _rotates) part->SetRotation(turn * part->Rotation());
}

void TeachBall::DrawAim() {
    _aimTimer = std::min(_aimTimer + Time::RealDelta(), _aimTime);
    const float grown = _aimTimer / _aimTime;
    // Halfway through the growth a line set to 30 degrees and a length of 3 is 15 degrees off and
    // 1.5 long; at the end it lies on the next direction.
    const Vec2 direction = Rotated(_runner->nextDirection(), -(1.0f - grown) * _aimAngle);
    const Vec3 start = Owner().Position() + kLineLift;
    _line->SetPoints(start, start + ToVec3(direction * grown * _aimLength));
}
