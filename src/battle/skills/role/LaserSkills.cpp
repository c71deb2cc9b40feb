/*
 * Answers an enemy's death by creating a reflecting beam weapon where it died and firing it at
 * once. Both skills listen to the same event and act on damage of type Hit alone. One works out a
 * single angle from the ball's position, the other goes through four fixed ones.
 */
#include "battle/skills/role/LaserSkills.h"

#include "enemies/beams/SnaperGunReflectQueue.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

namespace {

// `degrees` is anticlockwise from up.
void FireLaser(Vec3 position, float degrees) {
    const Ref<Object> weapon = App::Resource().Create("Weapon", "SkillSnaperGunReflect", position);
    weapon->SetRotation(TurnZ(degrees));
    SnaperGunReflectQueue& gun = *weapon->GetComponent<SnaperGunReflectQueue>();
    gun.SetUser(true);
    gun.Fire();
}

}  // namespace

void KillEnemyShotSnaper::OnRegist() {
    // The base registers the stick events here; without this call the preview would never be
    // drawn.
    HitDirectionSkill::OnRegist();
    App::Event().Add(EventNames::Game::EnemyDie, this, &KillEnemyShotSnaper::OnKillEnemy);
}

void KillEnemyShotSnaper::OnKillEnemy(Vec3 position, Data::DamageType damageType) {
    if (damageType != Data::DamageType::Hit) return;
    // An enemy straight to the right of the ball gives -90 degrees, so the beam leaves to the
    // right.
    FireLaser(position, SignedAngle(ToVec2(kUp), ToVec2(position) - Owner().Position2D()));
}

void KillEnemyShot4Snaper::OnRegist() {
    App::Event().Add(EventNames::Game::EnemyDie, this, &KillEnemyShot4Snaper::OnKillEnemy);
}

void KillEnemyShot4Snaper::OnKillEnemy(Vec3 position, Data::DamageType damageType) {
    if (damageType != Data::DamageType::Hit) return;
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) FireLaser(position, degrees);
}
