#pragma once

#include "battle/robot/guns/PlayerBeamGun.h"
#include "engine/core/Curve.h"

namespace engine {
class ParticleSystem;
}

class EnemyController;

// The sniper. It charges behind a thin sight line, waits for a target or a mirror in its aim, and then swells into
// one heavy shot that stops at the first enemy. A splitting shot leaps on from there to the enemies nearby.
class PlayerLazerGun2 : public PlayerBeamGun {
public:
    static void Describe(engine::Fields<PlayerLazerGun2>& fields);

private:
    void OnCreate() override { Clear(); }
    void OnEnableGun() override { Clear(); }
    void OnDisableGun() override { Clear(); }
    void UpdateGun() override;

    void Clear();
    void Charge();
    void Shoot(const std::vector<engine::Ref<engine::Object>>& touched);
    void Strike(const std::vector<engine::Ref<engine::Object>>& touched);
    std::vector<engine::Ref<EnemyController>> FindSplitTargets(const engine::Object& struck) const;
    void MakeParticles();
    void ShowParticles(std::size_t index, engine::Vec3 from, engine::Vec3 to);

    bool isSplit = false;
    int splitNumber = 0;  // the most enemies that it leaps to
    float splitRadius = 0.0f;
    int splitDmg = 0;
    engine::LayerMask WallLayer;  // what it cannot leap through
    engine::Curve _shootWidth;    // over a shot from 0 to 1; between shots it keeps the last width
    float _shootTime = 0.0f;      // seconds
    float _coolTime = 0.0f;       // seconds to charge
    float _attackValue = 0.8f;    // how far through the shot it hurts
    CameraEffectType _camereEffect = CameraEffectType::None;

    bool _cooling = true;
    bool _shooting = false;
    bool _canAttack = false;  // this shot has yet to hurt
    float _timer = 0.0f;
    float _width = 1.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> _linePs;  // one for each stretch that the beam can have
};
