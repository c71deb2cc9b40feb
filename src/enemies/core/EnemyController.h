#pragma once

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"
#include "framework/combat/ICombatController.h"

namespace engine {
class MeshRenderer;
}

// Makes its object an enemy that counts: gives it hit points, enters it in the battle, and has it flash when hit
// and burst into coins when killed. It sits on the same object as the enemy's colliders.
class EnemyController : public engine::Component, public ICombatController {
public:
    static void Describe(engine::Fields<EnemyController>& fields);

    ::CombatType CombatType() const override { return ::CombatType::Enemy; }
    // Counts only while a level is being played. The kind of damage makes no difference to the amount.
    void Damage(int blood, Vexa::Data::DamageType demageType) override;

    int Hp() const { return _currentHp; }
    bool IsGod() const { return _isGod; }

    // The first and the last thing that happens at its death.
    engine::Hook<> OnDeathEvent;
    engine::Hook<EnemyController&> DeathCallBack;

private:
    void OnCreate() override;

    void OnCollisionModeSwitch(bool isTrigger);
    void OnDeath(Vexa::Data::DamageType demageType);
    engine::Routine OnHurt();

    bool _isGod = false;
    int _enemyId = 1;                               // its row in the enemy table
    engine::Ref<engine::MeshRenderer> _meshRender;  // flashes, if there is one

    int _maxHp = 0;
    int _currentHp = 0;
    bool _isDead = false;
    int _switchCnt = 0;  // requests to let the ball through, less those taken back
    std::vector<engine::Ref<engine::Collider>> _cols;
    engine::JobHandle _onHurt;
};
