#pragma once

#include "battle/robot/guns/PlayerGun.h"
#include "engine/scene/Layers.h"
#include "framework/combat/DamageType.h"

class LazerGen;

// Base of the two guns that cast a beam from their muzzle. Mirrors turn it; walls and bombs end it.
class PlayerBeamGun : public PlayerGun {
public:
    static void Describe(engine::Fields<PlayerBeamGun>& fields);

    // The muzzle, each bounce and the end, as last drawn. Empty while the gun is off.
    const std::vector<engine::Vec3>& BeamPoints() const { return _points; }

protected:
    enum class AtEnemy { Pass, Stop };

    // Draws the beam, and answers with everything that it touched, in order.
    const std::vector<engine::Ref<engine::Object>>& Trace(float width, AtEnemy atEnemy);
    void ClearBeam();

    engine::Ref<engine::Object> _muzzle;
    float _maxDistance = 8.0f;  // of each straight stretch
    int _maxReflactCnt = 3;
    int _damageValue = 1;
    Vexa::Data::DamageType _damageType = Vexa::Data::DamageType::Laser;
    engine::Ref<LazerGen> _lazerGen;

private:
    std::vector<engine::Vec3> _points;
    std::vector<engine::Ref<engine::Object>> _touched;
};
