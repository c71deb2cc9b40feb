// What the ball does to the things it touches, and they to it.
#include "battle/ball/RoleController.h"
#include "battle/camera/CameraEffectType.h"
#include "battle/player/PlayerSystem.h"
#include "data/settings/LayerResources.h"
#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/time/TimeManager.h"

using namespace engine;

namespace Vexa::Player {
namespace {

using Data::DamageType;

constexpr int kImpactParticles = 30;
constexpr float kHitStopDelay = 0.02f;
constexpr float kHitStopSeconds = 0.05f;

}  // namespace

// The layers are tested in the order wall, enemy, ground, and the first match ends the search. A
// wall is struck without asking MayStrike, since the bounce itself is what earns a rebound ball
// the right to strike.
void RoleController::OnCollisionEnter(const Collision& collision) {
    const Object& other = *collision.object;
    if (LayerResources::wall().Contains(other.Layer())) {
        onHitCollisionWall(collision);
        Strike(other);
        ShowImpact();
        if (Info().IsRebound()) {
            _isSafeAttack = true;
            _angleParticle->Owner().SetActive(true);
        }
        App::Event().Call(EventNames::Player::HitCollisionWall, collision);
    } else if (LayerResources::enemy().Contains(other.Layer())) {
        TouchEnemy(other, _damageValue);
    } else if (LayerResources::ground().Contains(other.Layer())) {
        ShowImpact();
    }
}

void RoleController::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    if (LayerResources::wall().Contains(layer)) {
        onHitTriggerWall(other);
        Strike(other.Owner());
        ShowHardImpact();
        if (Info().IsRebound()) _isSafeAttack = true;
    } else if (LayerResources::enemy().Contains(layer)) {
        TouchEnemy(other.Owner(), _damageSelfValue);
    }
}

// Physics reports no contacts with what the ball passes through, so it looks along the way it has come.
void RoleController::SweepAcross() {
    const LayerMask bricks = LayerMask::Named({"BrickWall"});
    // The cast covers the whole path since _lastPosition, not just the place the ball is in now. A
    // ball of radius 0.5 going from x = 2 to x = 5 casts over a length of 3 and so finds a thin
    // enemy at x = 3.5 that neither end touches.
    const Vec3 way = Owner().Position() - _lastPosition;
    const auto hits = Physics::CircleCastAll(ToVec2(_lastPosition), Radius(), ToVec2(way), Length(way),
                                             bricks | LayerMask::Named({"Enemy"}));
    if (hits.empty()) return;
    // One refusal covers the whole sweep: with three hits the ball still takes damage once, and
    // none of the three is struck. A brick in the way counts here just as an enemy does.
    if (!MayStrike()) {
        Damage(_damageSelfValue, DamageType::Hit);
        return;
    }

    for (const RayHit& hit : hits) {
        if (!hit.object) continue;  // An earlier victim took it along.
        const Object& victim = *hit.object;
        Strike(victim);
        if (bricks.Contains(victim.Layer())) ShowHardImpact();
    }
}

bool RoleController::MayStrike() const {
    // A flight overrides the rebound rule. Otherwise a rebound ball that has not bounced since it
    // was steered gets false and is hurt by the enemy it touches; after one wall contact
    // _isSafeAttack is true and the same touch strikes the enemy.
    return isCannon || !Info().IsRebound() || _isSafeAttack;
}

void RoleController::TouchEnemy(const Object& enemy, int selfDamage) {
    if (MayStrike()) {
        Strike(enemy);
    } else {
        Damage(selfDamage, DamageType::Hit);
    }
}

void RoleController::Strike(const Object& victim) const {
    // Objects without a combat component are passed over, so callers may hand in plain walls and
    // bricks unchecked.
    if (const auto target = victim.GetComponent<ICombatController>()) target->Damage(_damageValue, DamageType::Hit);
}

void RoleController::ShowImpact() {
    _hitParticle->Emit(kImpactParticles);
    App::Sound().PlayWallHit();
}

void RoleController::ShowHardImpact() {
    ShowImpact();
    App::Time().PauseWithTime(kHitStopDelay, kHitStopSeconds);
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::DeathShake);
}

void RoleController::SetAcross(bool isUse) {
    // The flag and the layer have to change together, because the layer is chosen from the flag.
    _isAcross = isUse;
    UpdateLayer();
}

void RoleController::UpdateLayer() {
    const char* rolling = _isAcross ? "PlayerAcross" : "Player";
    // Falling outranks sweeping: during a drop SetAcross still stores its flag, but the layer
    // stays PlayerFalling.
    Owner().SetLayer(Layers::Index(isDrop() ? "PlayerFalling" : rolling));
}

void RoleController::Damage(int blood, DamageType damageType) {
    // These tests come before the shield, so a blow that would do nothing anyway does not use the
    // shield up.
    if (HasFlag(_damageImmunity, damageType) || _isRevShield || _isGod) return;
    if (_isShield) {
        // The shield takes one whole blow, whatever its size, and is gone afterwards.
        DisableShield(true);
        return;
    }

    bool counts = true;
    onDamageCheck(blood, damageType, counts);
    // The hook gets the flag before it is read here, so a listener that clears it cancels the
    // injury. The loss of blood is left to the player system; OnInjured only reacts to an outcome.
    if (counts) _playerSystem->Injured(blood, damageType);
}

void RoleController::PushByBlast(Vec2 direction, float speed) {
    // Both values are assigned, not added, so a second blast before they are used replaces the
    // first.
    Info().Direction = direction;
    Info().MoveSpeedAppendFrame = speed;
}

void RoleController::OnInjured(bool isDied, int, DamageType damageType) {
    if (!isDied) {
        // If the ball is already protected, no recovery starts; its end would clear _isGod and cut
        // short a protection that a flight had given.
        if (!_isGod) StartRoutine(RecoverFromHit());
        return;
    }
    // A death in flight is marked like one in a pit, before onDied tells the listeners.
    if (_isFly) _fall.MarkDropDied();
    App::Resource().Create("Game", "HurtParticle", Owner().Position());
    onDied(damageType);
}

Routine RoleController::RecoverFromHit() {
    _isGod = true;
    co_await Seconds(_damageGodTime);
    _isGod = false;
}

void RoleController::EnableShield() {
    _isShield = true;
    _shieldObj->SetActive(true);
}

void RoleController::DisableShield(bool isEffect) {
    // The exchange tests and clears in one step, so a repeated call shows no second effect.
    if (!std::exchange(_isShield, false)) return;
    _shieldObj->SetActive(false);
    if (isEffect) App::Resource().Create("Game", "HurtParticle", Owner().Position());
}

void RoleController::EnableRevShield() {
    // A shield that is already on stays as it is, without another particle or shake.
    if (std::exchange(_isRevShield, true)) return;
    _revShieldObj->SetActive(true);
    App::Resource().Create("Particle", "RevParticle", Owner().Position());
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::DeathShake);
}

void RoleController::DisableRevShield() {
    _isRevShield = false;
    _revShieldObj->SetActive(false);
}

}  // namespace Vexa::Player
