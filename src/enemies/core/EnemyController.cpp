/*
 * Takes its hit points from the enemy table, joins the battle, and then loses points through
 * Damage until none are left. Each hit that counts restarts the flash and is announced, and leads
 * either to a shake or to OnDeath. OnDeath goes from the first hook through colliders, effects and
 * the battle's list to the last hook, and destroys the object at the end. Other classes build on
 * that order.
 */
#include "enemies/core/EnemyController.h"

#include "battle/BattleManager.h"
#include "battle/camera/CameraEffectType.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tools/Checker.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kFlashFadePerSecond = 6.0f;
constexpr float kHitStopDelay = 0.02f;
constexpr float kHitStopSeconds = 0.15f;
constexpr Vec3 kTowardsCamera{0.0f, 0.0f, -0.5f};

}  // namespace

void EnemyController::Describe(Fields<EnemyController>& fields) {
    fields.Add("_isGod", &EnemyController::_isGod)
        .Add("_enemyId", &EnemyController::_enemyId)
        .Add("_meshRender", &EnemyController::_meshRender);
}

void EnemyController::OnCreate() {
    const Data::EnemyData* info = App::Data().LoadEnemy(_enemyId);
    // Checked before the row is read for its HP.
    Tool::Checker::NotNull(info, "There is no enemy {}", _enemyId);
    _currentHp = _maxHp = info->HP;
    _cols = Owner().GetComponents<Collider>();

    App::Battle().AddEnemy(*this);
    App::Event().Add(EventNames::Game::CollisionModeSwitch, this, &EnemyController::OnCollisionModeSwitch);
    if (App::Battle().IsRebound())
        App::Resource().CreateWithGame("EnemyBounceShield")->SetParent(Owner(), Keep::LocalPose);
}

void EnemyController::OnCollisionModeSwitch(bool isTrigger) {
    // Requests are counted because they can overlap: after two to switch on and one to switch off,
    // the count is 1 and the colliders stay triggers.
    _switchCnt += isTrigger ? 1 : -1;
    for (const Ref<Collider>& collider : _cols) collider->SetTrigger(_switchCnt > 0);
}

void EnemyController::Damage(int blood, Data::DamageType demageType) {
    // _isDead keeps a further hit, even one set off by OnDeath's own hooks, from running the death
    // twice.
    if (!App::Battle().IsLevelPlaying() || _isGod || _isDead) return;

    if (_meshRender && Owner().IsActive()) {
        // Two flashes at once would both write the same material value, so the old one is stopped
        // and the new one starts from the top.
        _onHurt.Stop();
        _onHurt = StartRoutine(OnHurt());
    }
    App::Resource().Create("Particle", "HitEnemy", Owner().Position());
    // Sent before the subtraction: an enemy with 3 points hit for 5 reports 3 and 5, and only then
    // falls to 0.
    App::Event().Call(EventNames::Game::EnemyDmg, Owner(), demageType, _maxHp, _currentHp, blood);

    _currentHp = std::max(0, _currentHp - blood);
    if (_currentHp == 0) {
        OnDeath(demageType);
    } else {
        App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::HitShake);
    }
}

Routine EnemyController::OnHurt() {
    for (float flash = 1.0f; flash > 0.0f;) {
        // Lowered first and written afterwards, so the last pass writes 0 and leaves no tint
        // behind. At 60 frames a second each step is 0.1, which makes about ten frames.
        flash = Clamp01(flash - kFlashFadePerSecond * Time::Delta());
        _meshRender->Values().SetFloat("_Hit", flash);
        co_await EndOfFrame();
    }
}

void EnemyController::OnDeath(Data::DamageType demageType) {
    _isDead = true;
    OnDeathEvent();
    // The frame may have physics steps left, in which the wreck would swallow the shots that its death sets off.
    for (const Ref<Collider>& collider : Owner().GetComponents<Collider>()) collider->SetEnabled(false);

    App::Resource().Create("Particle", "EnemyDieParticle", Owner().Position() + kTowardsCamera);
    App::Resource().Create("Game", "DropGold", Owner().Position() + kTowardsCamera);
    App::Time().PauseWithTime(kHitStopDelay, kHitStopSeconds);
    App::Sound().PlayEnemyDead();

    // It leaves the battle first, so that whoever hears of the last death finds no enemy left.
    App::Battle().RemoveEnemy(*this);
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::DeathShake);
    App::Event().Call(EventNames::Game::EnemyDie, Owner().Position(), demageType);
    // The object still exists here, so listeners may use the reference, but they must not keep it.
    DeathCallBack(*this);
    Owner().Destroy();
}
