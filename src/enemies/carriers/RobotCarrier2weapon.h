#pragma once

#include "battle/LazerGen.h"
#include "enemies/beams/BeamParts.h"
#include "enemies/core/LoadingRing.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "framework/combat/DamageType.h"

// A carrier's laser turret. In a steady rhythm, whether or not the player is in sight, it fires a beam that bounces
// off mirrors and splinters into short rays where it first lands.
class RobotCarrier2weapon : public engine::Component {
public:
    static void Describe(engine::Fields<RobotCarrier2weapon>& fields);

    void Attack();
    // Hides the beam, which otherwise shows until the next shot.
    void Clear() { _lazerGen->Clear(); }

    engine::Event<> onFire;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Routine HoldForAFrame();
    void attackTest();
    // Sends one splinter from where the beam landed, and answers where it ends.
    engine::Vec3 Split(engine::Vec3 origin) const;
    void DisplayParticle(const std::vector<LazerGen::LazerData>& lines);

    engine::Ref<LazerGen> _lazerGen;
    engine::Ref<engine::Object> _muzzle;
    bool isAuto = true;
    float AttackTime = 0.0f;    // seconds between shots
    float _maxDistance = 8.0f;  // of each stretch
    engine::Curve _shootWidth;  // read at 0
    int _damageValue = 1;
    Vexa::Data::DamageType _damageType = Vexa::Data::DamageType::Laser;
    int splitNumber = 0;  // splinters, and also the beam's bounces
    float splitRadius = 0.0f;
    int splitDmg = 0;
    engine::LayerMask WallAndPlayerLayer;  // what a splinter meets
    float loadRingScaleMultiplier = 1.5f;

    bool isAttack = false;
    float timer = 0.0f;
    engine::Vec3 targetV3{};  // where the player was at the last aim
    LoadingRing _ring;
    BeamParts<engine::ParticleSystem> _linePs;
};
