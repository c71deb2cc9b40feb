/*
 * Creates bullets through the battle and sends them off in random directions, on an enemy's death,
 * a wall hit or a timer. The skills differ in what sets them off, where the shots start and how
 * many there are. All of them end in Fire, which places the bullet, turns it along its flight and
 * sets its velocity, and each reports its use through onUse.
 */
#include "battle/skills/role/ShotSkills.h"

#include "battle/BattleManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tools/MathUtils.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kPelletSpeed = 13.0f;
constexpr float kFastestShard = 20.0f;
constexpr int kPelletsPerKill = 3;
constexpr int kShardsPerKill = 4;
constexpr Vec3 kAboveTheWreck{0.0f, 0.0f, -0.5f};

void Fire(const std::string& bulletName, Vec3 position, Vec2 velocity) {
    const Ref<Object> bullet = App::Battle().CreateBullet(bulletName);
    bullet->SetPosition(position);
    bullet->SetRotation(Tool::MathUtils::LookRotation2D(velocity));
    bullet->GetComponent<Rigidbody>()->SetVelocity(velocity);
}

void FirePellet(Vec3 position) {
    // Normalizing leaves only the direction to chance: every pellet flies at 13.
    Fire("PlayerBullet", position, Normalized(Random::Game().InsideUnitCircle()) * kPelletSpeed);
}

void FireShard(Vec3 position) {
    // Not normalized, so the speed is random too: a point halfway out from the centre gives 10,
    // and one at the rim 20.
    Fire("ReboundBullet", position, Random::Game().InsideUnitCircle() * kFastestShard);
}

}  // namespace

void KillEnemyShotBullet::OnRegist() {
    App::Event().Add(EventNames::Game::EnemyDie, this, &KillEnemyShotBullet::OnKillEnemy);
}

void KillEnemyShotBullet::OnKillEnemy(Vec3 position, Data::DamageType) {
    if (!IsRunning()) return;
    for (int i = 0; i < kPelletsPerKill; ++i) FirePellet(position + kAboveTheWreck);
    onUse();
}

void KillEnemySplit::OnRegist() {
    App::Event().Add(EventNames::Game::EnemyDie, this, &KillEnemySplit::OnKillEnemy);
}

void KillEnemySplit::OnKillEnemy(Vec3, Data::DamageType) {
    if (!IsRunning()) return;
    for (int i = 0; i < kShardsPerKill; ++i) {
        Log::Error("击杀敌人,分裂子弹.");
        FireShard(Owner().Position());
    }
    onUse();
}

void HitWallSplit::OnRegist() {
    App::Event().Add(EventNames::Player::HitCollisionWall, this, &HitWallSplit::OnHitWall);
}

void HitWallSplit::OnHitWall(const Collision&) {
    FireShard(Owner().Position());
    onUse();
}

void MoveShote::Describe(Fields<MoveShote>& fields) {
    fields.Inherit<SkillBase>().Add("Timer", &MoveShote::Timer);
}

void MoveShote::OnFrame() {
    // Leaving before the count grows pauses the beat without resetting it: 0.2 seconds counted
    // before bullet time still count after it.
    if (!skillIsStart || App::Time().IsBulletTime()) return;
    currentTime += Time::Delta();
    if (currentTime < Timer) return;
    // The remainder is kept so that the beat does not drift: with a Timer of 0.3, a count of 0.31
    // leaves 0.01 for the next shot. A long frame still fires one pellet, and the surplus is
    // worked off in the frames after it.
    currentTime -= Timer;
    FirePellet(Owner().Position());
    onUse();
}
