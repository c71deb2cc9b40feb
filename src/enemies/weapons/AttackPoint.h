#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "framework/combat/DamageType.h"

namespace engine {
class TrailRenderer;
}

// The business end of a melee weapon, such as the head of a flail. It hurts the first thing that it touches, and is
// then gone for a while.
class AttackPoint : public engine::Component {
public:
    static void Describe(engine::Fields<AttackPoint>& fields);

    engine::LayerMask DamageLayer() const { return _demageLayer; }
    Vexa::Data::DamageType damageType() const { return type; }

private:
    void OnFrame() override;
    engine::Routine Rest();

    engine::Ref<engine::TrailRenderer> _trail;
    engine::Ref<engine::Object> _modelRoot;
    engine::LayerMask _demageLayer;
    int _blood = 1;
    Vexa::Data::DamageType type = Vexa::Data::DamageType::Hit;
    float _radius = 0.2f;
    float _waitTime = 2.0f;  // seconds

    bool _isEnable = true;
};
