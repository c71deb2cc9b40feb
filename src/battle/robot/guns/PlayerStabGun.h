#pragma once

#include "battle/robot/guns/PlayerGun.h"
#include "engine/core/Curve.h"

// A gun that charges, holds its charge until there is a target, and then drives a row of spikes through the floor.
class PlayerStabGun : public PlayerGun {
public:
    static void Describe(engine::Fields<PlayerStabGun>& fields);

    void Fire();

private:
    void OnEnableGun() override { Discharge(); }
    void OnDisableGun() override { Discharge(); }
    void UpdateFire() override;
    void UpdateGun() override;

    void Discharge();

    engine::Ref<engine::Object> _muzzle;
    float _attackSpace = 2.0f;  // seconds to charge
    // The row, whose class says what these mean.
    std::string _bulletName;
    engine::Vec2 _stabAttackRange{0.4f, 0.6f};
    float _stabSpace = 0.45f;
    float _stabTimeSpace = 0.1f;
    float _stabTime = 1.0f;
    float _stabCnt = 6.0f;
    engine::Curve _stabCurve;
    int _damageValue = 1;

    float _attackTimer = 0.0f;
    bool _canAttack = false;
};
