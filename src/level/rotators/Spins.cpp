/*
 * Three independent components that act on rotation each frame. RandomRotate sets an absolute
 * rotation from its clock, Rotate adds a turn in proportion to the body's speed, and
 * LimitRigibody2DAngularSpeed corrects the spin held by the physics body itself.
 */
#include "level/rotators/Spins.h"

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace engine;

void RandomRotate::Describe(Fields<RandomRotate>& fields) {
    fields.Add("angle", &RandomRotate::angle).Add("rotateTime", &RandomRotate::rotateTime);
}

void RandomRotate::Validate() const {
    if (rotateTime == 0.0f) throw std::invalid_argument("rotateTime must not be 0");
}

void RandomRotate::OnFrame() {
    timer += Time::RealDelta();
    // The offset is applied to startRotation, not to the current rotation, so the sway does not
    // drift. With a rotateTime of 1, a full swing there and back takes about 6.28 seconds.
    Owner().SetRotation(startRotation * FromEuler(angle * std::sin(timer / rotateTime)));
}

void Rotate::Describe(Fields<Rotate>& fields) {
    fields.Add("rb2D", &Rotate::rb2D).Add("rpm", &Rotate::rpm).Add("spinAxis", &Rotate::spinAxis);
}

void Rotate::OnFrame() {
    const Vec2 velocity = rb2D ? rb2D->Velocity() : Vec2(0.0f);
    // A body at rest has no direction for LookRotation to face.
    if (velocity == Vec2(0.0f)) return;
    const Vec3 axis = Normalized(LookRotation(ToVec3(velocity), -kForward) * ToVec3(spinAxis));
    Owner().SetRotation(AngleAxis(rpm * 360.0f * Length(velocity) * Time::Delta(), axis) * Owner().Rotation());
}

void LimitRigibody2DAngularSpeed::Describe(Fields<LimitRigibody2DAngularSpeed>& fields) {
    fields.Add("maxAngularVelocity", &LimitRigibody2DAngularSpeed::maxAngularVelocity)
        .Add("targetAngularVelocity", &LimitRigibody2DAngularSpeed::targetAngularVelocity)
        .Add("changeSpeed", &LimitRigibody2DAngularSpeed::changeSpeed);
}

void LimitRigibody2DAngularSpeed::Validate() const {
    if (!GetComponent<Rigidbody>()) throw std::invalid_argument("its object needs a Rigidbody");
}

void LimitRigibody2DAngularSpeed::OnCreate() {
    r2d = GetComponent<Rigidbody>();
}

void LimitRigibody2DAngularSpeed::OnFrame() {
    const float spin = r2d->AngularVelocity();
    // The sign is put back at the end, so both directions are treated alike. With a cap of 50, a
    // target of 1 and a changeSpeed of 10, a spin of -80 becomes -49.8 after 0.02 seconds. A spin
    // below the target is not raised.
    float rate = std::min(std::abs(spin), maxAngularVelocity);
    if (rate > targetAngularVelocity) rate = MoveTowards(rate, targetAngularVelocity, changeSpeed * Time::Delta());
    if (rate != std::abs(spin)) r2d->SetAngularVelocity(Sign(spin) * rate);
}
