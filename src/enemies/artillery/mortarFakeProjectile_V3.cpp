/*
 * Runs a mortar shell through three phases: rising for inAirTime, falling onto a marked spot, and
 * exploding. MorInit() must come right after the shell is made, as it supplies the target. The
 * marker doubles as the state of the fall: it is made when the fall begins and destroyed at the
 * blast, and IsFalling() asks for nothing else.
 */
#include "enemies/artillery/mortarFakeProjectile_V3.h"

#include "battle/camera/CameraEffectType.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

namespace {

// Along z, where up is negative.
constexpr float kDropZ = -35.0f;
// The shell blows a little above the ground at z 0, and the blast and the marker lie just over it.
constexpr float kFuseZ = -0.25f;
constexpr float kBlastZ = -0.05f;
constexpr float kMarkerZ = -0.02f;

constexpr Vec3 kNoseDown{0.0f, 180.0f, 0.0f};
constexpr float kAsGoodAsFull = 0.98f;
constexpr int kBlastParticles = 25;
// The collider's radius as a share of the blast's: in the blast's own frame, and after it.
constexpr float kBlastShare = 0.975f;
// For a damageRange of 1.75 the radius is about 1.71 in the first frame and 0.35 after it.
constexpr float kCraterShare = 0.2f;

}  // namespace

void mortarFakeProjectile_V3::Describe(Fields<mortarFakeProjectile_V3>& fields) {
    fields.Inherit<baseBullet3D>()
        .Add("damageRange", &mortarFakeProjectile_V3::damageRange)
        .Add("showDamageRange", &mortarFakeProjectile_V3::showDamageRange)
        .Add("deathParticlePfb", &mortarFakeProjectile_V3::deathParticlePfb)
        .Add("particlePlayTime", &mortarFakeProjectile_V3::particlePlayTime);
}

void mortarFakeProjectile_V3::MorInit(float _inAirTime, Vec3 _speed, float _scatterRange, Ref<Object> _target) {
    Init(_speed);
    inAirTime = _inAirTime;
    scatterRange = _scatterRange;
    target = _target;
}

void mortarFakeProjectile_V3::OnFrame() {
    baseBullet3D::OnFrame();
    if (!goingDnTrigger) {
        Owner().Translate(moveVector);
        fakeAirTimeRecorder += Time::Delta();
        if (fakeAirTimeRecorder <= inAirTime) return;
        // The target is needed just once, at the end of the rise. If it is gone by then, the shell
        // has nowhere to land and vanishes without a blast.
        if (!target) return Owner().Destroy();
        // The spot is fixed from here on, so a player who moves away can escape it.
        ProjectileGoingDn(target->Position());
    }
    // Put above its spot, it starts down in that same frame.
    Fall();
}

void mortarFakeProjectile_V3::ProjectileGoingDn(Vec3 fallPos) {
    goingDnTrigger = true;
    // Each axis is drawn by itself: a scatterRange of 4 gives -2 to 2 on both, which makes a
    // square and not a circle.
    const auto scatter = [this] { return Random::Game().Range(-scatterRange / 2.0f, scatterRange / 2.0f); };
    const Vec2 spot = ToVec2(fallPos) + Vec2{scatter(), scatter()};
    fallPosition = ToVec3(spot, kBlastZ);
    Owner().SetPosition(ToVec3(spot, kDropZ));
    Owner().SetEuler(kNoseDown);

    mortarAimInst = Instantiate(App::Resource().GetPrefab("Element", "MortarAim"),
                                {.position = ToVec3(spot, kMarkerZ), .rotation = Owner().Rotation()});
    // The scale is the blast's diameter, 3.5 for a damageRange of 1.75, so that the marker shows
    // the area in danger.
    mortarAimInst->SetLocalScale(ToVec3(Vec2(2.0f * damageRange), 1.0f));
    mortarAimInst->GetComponent<Renderer>()->Values().SetFloat("_CutValue", 0.0f);
}

void mortarFakeProjectile_V3::Fall() {
    // The step that carried the shell up is turned round to bring it down.
    Owner().Translate(-moveVector);
    // After the blast the shell lives on for a while without its marker. This return keeps it from
    // exploding again and from touching a marker that is gone.
    if (!IsFalling()) return;
    if (Owner().Position().z > kFuseZ) return OnDeath();

    // The marker fills during the last second. From z -35 at a speed of 35 that is the whole fall;
    // at half that speed it stays empty for the first of two seconds.
    const float filled = Clamp01(1.0f - SecondsToLanding());
    // The fuse trips before z 0, so the fill would stop just short of 1. With 0.02 seconds or less
    // to go it counts as full.
    mortarAimInst->GetComponent<Renderer>()->Values().SetFloat("_CutValue", filled > kAsGoodAsFull ? 1.0f : filled);
}

// The shell, its marker and its blast are each a fresh copy that no pool takes back, so they are destroyed when they
// are done with: hidden, they would pile up over a long level.
void mortarFakeProjectile_V3::OnDeath() {
    mortarAimInst->DestroyNow();
    // Damage and camera shake belong to Explode(), so a shell without this template just
    // disappears.
    if (deathParticlePfb) {
        StartRoutine(Explode());
    } else {
        Owner().Destroy();
    }
}

Routine mortarFakeProjectile_V3::Explode() {
    const Ref<Object> effect = Instantiate(deathParticlePfb, {.position = fallPosition});
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::BoomShake);
    const Ref<CircleCollider> collider = GetComponent<CircleCollider>();
    collider->SetRadius(damageRange * kBlastShare);
    collider->SetEnabled(true);
    // The blast is centred on the stored spot, not on the shell, which is still above it when the
    // fuse trips.
    EnemyUtils::Blast(fallPosition, damageRange);
    effect->GetComponent<ParticleSystem>()->Emit(kBlastParticles);

    // The wide collider gets one frame, then shrinks to the crater for as long as the effect
    // plays. The shell has to stay until then because the collider is its own.
    co_await NextFrame();
    collider->SetRadius(damageRange * kCraterShare);
    co_await Seconds(particlePlayTime);
    effect->Destroy();
    Owner().Destroy();
}

void mortarFakeProjectile_V3::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor({1, 0, 0, 1});
    if (showDamageRange) gizmos.Circle(Owner().Position(), damageRange);
}
