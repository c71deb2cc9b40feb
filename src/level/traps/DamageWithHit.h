// Things that hurt on touch.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "framework/combat/DamageType.h"

// Hurts whatever on its layers touches it, solid or as a trigger: saws, spikes and blades.
class DamageWithHit : public engine::Component {
public:
    static void Describe(engine::Fields<DamageWithHit>& fields);

    Vexa::Data::DamageType damageType() const { return type; }
    int damageValue() const { return blood; }
    engine::LayerMask damageLayer() const { return _demageLayer; }
    void SetDamageType(Vexa::Data::DamageType newType) { type = newType; }
    void SetDamageValue(int value) { blood = value; }
    void SetDamageLayer(engine::LayerMask layers) { _demageLayer = layers; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Hurt(const engine::Object& victim) const;

    engine::LayerMask _demageLayer;
    int blood = 1;
    Vexa::Data::DamageType type = Vexa::Data::DamageType::Hit;
};

// Kills the victim if it takes damage and has a circle collider.
void KillIfRound(const engine::Object& victim, Vexa::Data::DamageType type);

// Kills anything round that enters its trigger.
class TriggerHurt : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
