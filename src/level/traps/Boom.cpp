/*
 * Runs a mine from first touch to blast. A collision either arms it or blows it up, depending on
 * the layer of what was hit; once it is armed, OnFrame counts delayTimer down and calls Explode
 * itself. Damage is another way into Explode and needs no arming. The flags actived and boomed let
 * Arm and Explode do their work once each, however many touches come.
 */
#include "level/traps/Boom.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/combat/BoomUtils.h"
#include "level/paths/PathRunnerDirectFixed.h"

using namespace engine;

void Boom::Describe(Fields<Boom>& fields) {
    fields.Add("damageRange", &Boom::damageRange)
        .Add("hurtPlayer", &Boom::hurtPlayer)
        .Add("delay", &Boom::delay)
        .Add("ringRenderer", &Boom::ringRenderer)
        .Add("rangeCircleRanderer", &Boom::rangeCircleRanderer)
        .Add("boomRenderer", &Boom::boomRenderer)
        .Add("rangeCircleAlertColor", &Boom::rangeCircleAlertColor)
        .Add("boomParticle", &Boom::boomParticle);
}

void Boom::Damage(int, Vexa::Data::DamageType damageType) {
    // Plain hits are ignored, and the amount never matters: one call of another type is enough.
    if (damageType != Vexa::Data::DamageType::Hit) Explode();
}

void Boom::OnStart() {
    delayTimer = delay;
    ringRenderer->Owner().SetActive(false);
    // The range is a radius, so 3 gives a scale of 6.
    rangeCircleRanderer->Owner().SetLocalScale(Vec3(2.0f * damageRange));
}

void Boom::OnFrame() {
    if (!actived) return;
    delayTimer -= Time::Delta();
    // The share runs from 1 down to 0: with a delay of 1.5 and 0.75 seconds left it is 0.5.
    ringRenderer->Values().SetFloat("_CutValue", InverseLerp(0.0f, delay, delayTimer));
    if (delayTimer < 0.0f) Explode();
}

void Boom::OnCollisionEnter(const Collision& collision) {
    const Object& other = *collision.object;
    const LayerMask hard =
        LayerResources::wall() | LayerResources::brickWall() | LayerResources::boom() | LayerResources::damage();
    if (LayerResources::player().Contains(other.Layer())) {
        Arm();
    } else if (LayerResources::enemy().Contains(other.Layer())) {
        other.HasTag("MoveEnemy") ? Arm() : Explode();
    } else if (hard.Contains(other.Layer())) {
        Explode();
    }
}

void Boom::Arm() {
    if (std::exchange(actived, true)) return;
    boomRenderer->Values().SetFloat("_Flicker", 1.0f);
    rangeCircleRanderer->SetColor(rangeCircleAlertColor);
    ringRenderer->Owner().SetActive(true);
    if (const auto path = GetComponent<PathRunnerDirectFixed>()) path->SetEnabled(false);
}

void Boom::Explode() {
    // The flag goes up before the blast, whose layers include other mines, so a call that comes
    // back here meanwhile ends at once.
    if (std::exchange(boomed, true)) return;
    if (boomParticle) Instantiate(boomParticle, {.position = Owner().Position(), .rotation = Owner().Rotation()});
    LayerMask victims = LayerResources::enemy() | LayerResources::brickWall() | LayerResources::boom();
    if (hurtPlayer) victims = victims | LayerResources::player();
    Vexa::Tool::BoomUtils::RadiusClear(Owner().Position(), damageRange, victims, {Owner()});
    Owner().Destroy();
}
