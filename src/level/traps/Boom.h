#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"
#include "framework/combat/ICombatController.h"

namespace engine {
class Renderer;
}

// A mine. The player or a walking enemy arms it by a touch, and it counts down; a wall, a trap, a shot or another blast
// sets it off at once. It takes the enemies, bricks and mines in its range with it.
class Boom : public engine::Component, public ICombatController {
public:
    static void Describe(engine::Fields<Boom>& fields);

    bool IsArmed() const { return actived; }
    float SecondsLeft() const { return delayTimer; }
    // How near the player must not be when it goes off.
    float DangerRadius() const { return hurtPlayer ? damageRange : 0.0f; }

    ::CombatType CombatType() const override { return ::CombatType::Enemy; }
    void Damage(int blood, Vexa::Data::DamageType damageType) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Arm();
    void Explode();

    float damageRange = 3.0f;
    bool hurtPlayer = true;
    float delay = 1.5f;                                 // seconds from arming
    engine::Ref<engine::Renderer> ringRenderer;         // the countdown; its object is hidden until then
    engine::Ref<engine::Renderer> rangeCircleRanderer;  // one unit across
    engine::Ref<engine::Renderer> boomRenderer;
    engine::Color rangeCircleAlertColor;
    engine::Template boomParticle;

    float delayTimer = 0.0f;
    bool actived = false;
    bool boomed = false;
};
