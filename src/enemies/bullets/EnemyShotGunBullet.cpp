/*
 * Flies a pellet in physics steps, with its speed scaled by a curve over its age. OnPhysicsStep
 * asks FallOffSpeed for that scale, and the same call ages the pellet and may recycle it. A ray
 * along the step then finds a wall or the player, which changes only how far the pellet moves.
 */
#include "enemies/bullets/EnemyShotGunBullet.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using Vexa::App;

namespace {

// Shares of its existTime.
constexpr float kEarliestEnd = 0.4f;
constexpr float kLatestEnd = 0.6f;

}  // namespace

void EnemyShotGunBullet::Describe(Fields<EnemyShotGunBullet>& fields) {
    fields.Add("existTime", &EnemyShotGunBullet::existTime)
        .Add("trailRenderer", &EnemyShotGunBullet::trailRenderer)
        .Add("animCur", &EnemyShotGunBullet::animCur)
        .Add("velocity", &EnemyShotGunBullet::velocity);
}

void EnemyShotGunBullet::Init(Vec2 newVelocity, Callback onBulletDestroy) {
    velocity = newVelocity;
    // Leaving the callback out also clears one kept from an earlier use.
    OnBulletDestroy = std::move(onBulletDestroy);
    if (trailRenderer) trailRenderer->Clear();
}

void EnemyShotGunBullet::BulletDestroy() {
    if (OnBulletDestroy) {
        OnBulletDestroy(*this);
    } else {
        App::Resource().Recycle(Owner());
    }
}

float EnemyShotGunBullet::FallOffSpeed(float time) {
    // Returns before the clock advances, so a pellet without keys does not age.
    if (animLength == 0) return 1.0f;
    timeRecorder += Time::Delta();
    const float share = timeRecorder / time;
    // The limit is drawn anew at each step, so pellets fired together vanish at different moments.
    // With an existTime of 1 none ends before 0.4 seconds, and one past 0.6 is sure to.
    if (share > Random::Game().Range(kEarliestEnd, kLatestEnd)) {
        // A pooled pellet must begin its next flight at age zero.
        timeRecorder = 0.0f;
        App::Resource().Recycle(Owner());
    }
    return animCur.Evaluate(Repeat(share, 1.0f));
}

void EnemyShotGunBullet::OnPhysicsStep() {
    Vec2 step = velocity * Time::Delta() * FallOffSpeed(existTime);
    // The call above may just have recycled the pellet, which must then not be moved.
    if (!IsRunning()) return;
    const LayerMask solid = LayerResources::player() | LayerResources::wall();
    if (const auto hit = Physics::Raycast(Owner().Position2D(), ToVec2(Owner().Up()), Length(step), solid)) {
        // With a step of 0.5 and a surface 0.3 away it moves 0.6.
        step = 2.0f * ClampLength(step, hit->distance);  // It buries itself as deep as it was near.
    }
    Owner().Translate(ToVec3(step));
}
