#include "level/traps/DamageWithHit.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

void DamageWithHit::Describe(Fields<DamageWithHit>& fields) {
    fields.Add("_demageLayer", &DamageWithHit::_demageLayer)
        .Add("blood", &DamageWithHit::blood)
        .Add("type", &DamageWithHit::type);
}

void DamageWithHit::OnCollisionEnter(const Collision& collision) {
    Hurt(*collision.object);
}

void DamageWithHit::OnTriggerEnter(Collider& other) {
    Hurt(other.Owner());
}

void DamageWithHit::Hurt(const Object& victim) const {
    const auto receiver = victim.GetComponent<ICombatController>();
    if (receiver && _demageLayer.Contains(victim.Layer())) receiver->Damage(blood, type);
}

void TriggerHurt::OnTriggerEnter(Collider& other) {
    const auto receiver = other.GetComponent<ICombatController>();
    if (receiver && other.GetComponent<CircleCollider>())
        receiver->Damage(kLethalDamage, Vexa::Data::DamageType::Lucker);
}
