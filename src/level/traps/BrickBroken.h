#pragma once

#include "engine/scene/Template.h"
#include "framework/combat/ICombatController.h"

// A piece of brick wall. Bullets wear it down, and the ball smashes it together with the bricks around.
class BrickBroken : public engine::Component, public ICombatController {
public:
    static constexpr int kUnbreakable = -1;

    static void Describe(engine::Fields<BrickBroken>& fields);

    int BrickHP() const { return brickHp_; }

    ::CombatType CombatType() const override { return ::CombatType::Neutral; }
    void Damage(int blood, Vexa::Data::DamageType demageType) override;

private:
    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionModeSwitch(bool isTrigger);

    int brickHp_ = 1;
    float breakBrickDist = 1.0f;  // how far from the ball's touch bricks break
    engine::Ref<engine::Object> particleTrasform;
    engine::Template particle;

    int _switchCnt = 0;  // while above 0 the ball passes through
    bool _isBroken = false;
};
