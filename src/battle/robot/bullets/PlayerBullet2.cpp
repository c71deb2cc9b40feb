#include "battle/robot/bullets/PlayerBullet2.h"

#include "battle/BattleManager.h"
#include "battle/robot/HurtEnemy.h"
#include "engine/physics/Collision.h"
#include "framework/App.h"

using namespace engine;

void PlayerBullet2::OnCollisionEnter(const Collision& collision) {
    // Parked first: a kill may clear the bullets nearby and fire new ones, and this one could be among both.
    Vexa::App::Battle().RecycleBullet(*this);
    HurtEnemy(collision.object, 1, Vexa::Data::DamageType::Bullet);
}
