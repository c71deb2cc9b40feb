/*
 * Passes touches on as damage to objects that have an ICombatController. Solid and trigger
 * contacts of DamageWithHit meet in Hurt, which filters by layer. KillIfRound filters by collider
 * shape instead and deals the lethal amount; TriggerHurt calls it on entry.
 */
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
    // Both must hold: a receiver on another layer stays unhurt.
    if (receiver && _demageLayer.Contains(victim.Layer())) receiver->Damage(blood, type);
}

void KillIfRound(const Object& victim, Vexa::Data::DamageType type) {
    const auto receiver = victim.GetComponent<ICombatController>();
    if (receiver && victim.GetComponent<CircleCollider>()) receiver->Damage(kLethalDamage, type);
}

void TriggerHurt::OnTriggerEnter(Collider& other) {
    KillIfRound(other.Owner(), Vexa::Data::DamageType::Lucker);
}
