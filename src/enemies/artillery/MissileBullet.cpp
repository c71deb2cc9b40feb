/*
 * Flies a missile by its age and blows it up once. Each frame moves the trail, then the missile,
 * and then feels ahead with two short rays. The fuse, the age limit, the rays, contacts and damage
 * all end in Collide(), and the flag boomed makes the first of them the only one that counts.
 */
#include "enemies/artillery/MissileBullet.h"

#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "level/visuals/ParticleLife.h"

using namespace engine;

namespace {

constexpr float kLaunchSpeed = 2.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kFuseDistance = 1.0f;
constexpr float kNoseAhead = 0.5f;
constexpr float kProbeAhead = 1.05f;
constexpr float kProbeAside = 0.35f;
constexpr float kProbeLength = 0.25f;

}  // namespace

void MissileBullet::Describe(Fields<MissileBullet>& fields) {
    fields.Add("triggerLayer", &MissileBullet::triggerLayer)
        .Add("moveSpeed", &MissileBullet::moveSpeed)
        .Add("rotateSpeed", &MissileBullet::rotateSpeed)
        .Add("lanuchTime", &MissileBullet::lanuchTime)
        .Add("traceTime", &MissileBullet::traceTime)
        .Add("existTime", &MissileBullet::existTime)
        .Add("explosionArea", &MissileBullet::explosionArea)
        .Add("showExplosionArea", &MissileBullet::showExplosionArea)
        .Add("trailParticlePfb", &MissileBullet::trailParticlePfb)
        .Add("explosionParticle", &MissileBullet::explosionParticle);
}

void MissileBullet::OnStart() {
    // A missile that blew up before its start gets no trail, which is why Collide() tests for one.
    if (!boomed) trailParticle = Instantiate(trailParticlePfb, {.position = Owner().Position()});
}

void MissileBullet::OnFrame() {
    if (boomed) return;
    trailParticle->SetPosition(Owner().Position());
    // Without a target the age stands still too, so the missile can't time out, but the rays below
    // still work. If Fly() has just blown it up, a second Collide() returns at once.
    if (target) Fly();
    if (IsBlocked()) Collide();
}

void MissileBullet::Fly() {
    const Vec2 way = target->Position2D() - Owner().Position2D();
    timeRecorder += Time::Delta();
    const bool trace = timeRecorder < traceTime;
    // With the default times it creeps at 2 units a second until age 1, homes at moveSpeed until
    // 3, then keeps its heading. A traceTime below lanuchTime ends the creeping early and leaves
    // no homing at all.
    const bool isLeaving = trace && timeRecorder < lanuchTime;
    if (trace && !isLeaving) EnemyUtils::TurnTowards(Owner(), way, rotateSpeed * kQuarterTurn);
    Owner().Translate(Owner().Up() * (isLeaving ? kLaunchSpeed : moveSpeed) * Time::Delta());

    // The distance is the one from before this frame's step.
    if (Length(way) < kFuseDistance || timeRecorder > existTime) Collide();
}

bool MissileBullet::IsBlocked() const {
    const auto probe = [this](float aside) {
        // The rays start 1.05 ahead and 0.35 to either side, and reach to 1.3 ahead, so they feel
        // a wall before the missile's centre gets there.
        const Vec3 origin = Owner().Position() + Owner().Up() * kProbeAhead + Owner().Right() * aside;
        return Physics::Raycast(ToVec2(origin), ToVec2(Owner().Up()), kProbeLength, triggerLayer).has_value();
    };
    return probe(-kProbeAside) || probe(kProbeAside);
}

void MissileBullet::OnCollisionEnter(const Collision& collision) {
    Touch(*collision.object);
}

void MissileBullet::OnTriggerEnter(Collider& other) {
    Touch(other.Owner());
}

void MissileBullet::Touch(const Object& other) {
    if ((LayerResources::player() | LayerResources::boom()).Contains(other.Layer())) Collide();
}

void MissileBullet::Damage(int, Vexa::Data::DamageType damageType) {
    if (damageType != Vexa::Data::DamageType::Hit) Collide();
}

void MissileBullet::Collide() {
    // The flag is set before anything else, so a blast or contact that leads back here can't set
    // off a second explosion.
    if (std::exchange(boomed, true)) return;
    Instantiate(explosionParticle, {.position = Nose(), .rotation = Owner().Rotation()});
    EnemyUtils::Blast(Owner().Position(), explosionArea);
    Owner().Destroy();
    // The trail is an object of its own and outlives the missile; switching on its ParticleLife
    // leaves its end to that component.
    if (trailParticle) trailParticle->GetComponent<ParticleLife>()->SetEnabled(true);
}

Vec3 MissileBullet::Nose() const {
    return Owner().Position() + Owner().Up() * kNoseAhead;
}

void MissileBullet::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor({1, 0, 0, 1});
    if (showExplosionArea) gizmos.Circle(Nose(), explosionArea);
}
