/*
 * Gives a brick two ways to break. Damage counts the hit points down and, at zero or below, spawns
 * the particle and destroys the object; a solid collision with the player clears the bricks around
 * the point of contact. An event turns the colliders into triggers, and OnTriggerEnter then slows
 * the ball instead.
 */
#include "level/traps/BrickBroken.h"

#include "battle/ball/RoleController.h"
#include "battle/player/RoleInfo.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/combat/BoomUtils.h"
#include "framework/events/EventManager.h"

using namespace engine;

namespace {

constexpr float kDragShare = 0.005f;  // of its speed, which a ball passing through loses for a frame

}  // namespace

void BrickBroken::Describe(Fields<BrickBroken>& fields) {
    fields.Add("brickHp_", &BrickBroken::brickHp_)
        .Add("breakBrickDist", &BrickBroken::breakBrickDist)
        .Add("particleTrasform", &BrickBroken::particleTrasform)
        .Add("particle", &BrickBroken::particle);
}

void BrickBroken::Damage(int blood, Vexa::Data::DamageType) {
    // Tested before the subtraction, since -1 means unbreakable and not used up. The broken flag
    // keeps a later hit from spawning a second particle.
    if (brickHp_ == kUnbreakable || _isBroken) return;
    brickHp_ -= blood;
    if (brickHp_ > 0) return;
    _isBroken = true;
    if (particle) Instantiate(particle, {.position = particleTrasform->Position()});
    Owner().Destroy();
}

void BrickBroken::OnCreate() {
    Vexa::App::Event().Add(EventNames::Game::CollisionModeSwitch, this, &BrickBroken::OnCollisionModeSwitch);
}

void BrickBroken::OnCollisionEnter(const Collision& collision) {
    if (LayerResources::player().Contains(collision.object->Layer()))
        Vexa::Tool::BoomUtils::RadiusClear(ToVec3(collision.point), breakBrickDist, LayerResources::brickWall());
}

void BrickBroken::OnTriggerEnter(Collider& other) {
    const auto ball = other.GetComponent<Vexa::Player::RoleController>();
    if (ball && ball->Info().MoveSpeed() > 0.0f)
        ball->Info().MoveSpeedAppendFrame -= ball->Info().MoveSpeed() * kDragShare;
}

void BrickBroken::OnCollisionModeSwitch(bool isTrigger) {
    // Requests are counted, so after two switches on and one off the count is 1 and the colliders
    // stay triggers.
    _switchCnt += isTrigger ? 1 : -1;
    for (const Ref<Collider>& collider : Owner().GetComponents<Collider>()) collider->SetTrigger(_switchCnt > 0);
}
