/*
 * Counts the shard's contacts and ends it at number max_index, or sooner on an enemy or a trap:
 * with 3, two walls bounce it and the third ends it.
 */
#include "battle/robot/bullets/PlayerReboundBullet.h"

#include "battle/robot/HurtEnemy.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Log.h"

using namespace engine;

void PlayerReboundBullet::Describe(Fields<PlayerReboundBullet>& fields) {
    fields.Add("max_index", &PlayerReboundBullet::max_index);
}

void PlayerReboundBullet::OnCollisionEnter(const Collision& collision) {
    // Read before HurtEnemy, since a kill may take the object away.
    const int layer = collision.object->Layer();
    const bool isTrap = LayerResources::damage().Contains(layer);
    if (isTrap) Log::Error("被攻击?");
    HurtEnemy(collision.object, 1, Vexa::Data::DamageType::Bullet);

    // At once, so that it hears of no other contact of this step.
    if (++current_index >= max_index || isTrap || LayerResources::enemy().Contains(layer)) Owner().DestroyNow();
}
