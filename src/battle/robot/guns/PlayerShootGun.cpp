/*
 * Alternates between firing volleys and reloading, with one timer that serves both: seconds since
 * the last volley, or progress of the reload. UpdateGun picks the side by _cooling. FireVolley
 * counts the magazine down and starts the reload at its end, while losing the target starts it
 * early with a head start. Switching the gun on also begins with a full reload.
 */
#include "battle/robot/guns/PlayerShootGun.h"

#include <stdexcept>

#include "battle/BattleManager.h"
#include "battle/robot/bullets/TarminBullet.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using Vexa::App;

namespace {

void PlaySound(const std::string& name) {
    if (!name.empty()) App::Resource().CreateWithAudio(name);
}

float Draw(Vec2 range) {
    return Random::Game().Range(range.x, range.y);
}

}  // namespace

void PlayerShootGun::Describe(Fields<PlayerShootGun>& fields) {
    using Self = PlayerShootGun;
    fields.Inherit<PlayerGun>()
        .Add("_muzzles", &Self::_muzzles)
        .Add("_bulletName", &Self::_bulletName)
        .Add("_bulletSpeedRange", &Self::_bulletSpeedRange)
        .Add("_bulletLifeTimeRange", &Self::_bulletLifeTimeRange)
        .Add("_damageValue", &Self::_damageValue)
        .Add("_speedLifeCurve", &Self::_speedLifeCurve)
        .Add("_attackSize", &Self::_attackSize)
        .Add("_attackGroupSize", &Self::_attackGroupSize)
        .Add("_attackGroupSpace", &Self::_attackGroupSpace)
        .Add("_attackSpace", &Self::_attackSpace)
        .Add("_attackRandomRadius", &Self::_attackRandomRadius)
        .Add("_moveAttackRandomRadius", &Self::_moveAttackRandomRadius)
        .Add("_shootAudioName", &Self::_shootAudioName)
        .Add("_reloadAudioName", &Self::_reloadAudioName)
        .Add("_reloadAudioTimeScale", &Self::_reloadAudioTimeScale)
        .Add("_attackAniamtionLayer", &Self::_attackAniamtionLayer)
        .Add("_camereEffect", &Self::_camereEffect);
}

void PlayerShootGun::Validate() const {
    // Without a muzzle MuzzleIndex would take a remainder by zero, and a magazine of zero volleys
    // would do the same in FireVolley.
    if (_muzzles.empty() || _attackGroupSize < 1) throw std::invalid_argument("a gun needs a muzzle and a volley");
}

void PlayerShootGun::Reset(float animationWeight) {
    if (const Ref<Animator> animator = GetAnimator())
        animator->SetLayerWeight(animator->LayerIndex(_attackAniamtionLayer), animationWeight);
    _timer = 0.0f;
    _attackCnt = 0;
    BeginReload();
    SetValue(0.0f);
}

void PlayerShootGun::OnEnableFire() {
    // A full interval on the timer makes the first volley leave at the next update. During a
    // reload the timer belongs to Reload and must be left alone.
    if (!_cooling) _timer = _attackSpace;
}

void PlayerShootGun::OnDisableFire() {
    if (_cooling || _attackCnt == 0) return;
    BeginReload();
    // Volleys still in the magazine shorten the reload. With 1 of 3 gone and a _attackGroupSpace
    // of 1, the timer starts at 0.67 and about 0.33 seconds remain. _attackCnt must keep its value
    // until then, so Reload clears it only when done.
    _timer = _attackGroupSpace * ShareLeft();
}

void PlayerShootGun::UpdateGun() {
    if (_cooling) {
        Reload();
    } else if (enableFire()) {
        _timer += Time::Delta();  // only while it may fire
        if (_timer >= _attackSpace) {
            // Keeping the remainder holds the average pace steady when frames do not line up with
            // the interval. If this volley empties the magazine, the remainder counts towards the
            // reload.
            _timer -= _attackSpace;
            FireVolley();
        }
    }
}

void PlayerShootGun::BeginReload() {
    _cooling = _reloadAudio = true;
}

void PlayerShootGun::Reload() {
    _timer += Time::Delta();
    SetValue(InverseLerp(0.0f, _attackGroupSpace, _timer));
    if (_timer >= _attackGroupSpace) {
        // The timer goes back to counting between volleys, already full, so a waiting target is
        // fired at on the next update.
        _timer = _attackSpace;
        _attackCnt = 0;
        _cooling = false;
    }
    if (_reloadAudio && _timer > _reloadAudioTimeScale * _attackGroupSpace) {
        _reloadAudio = false;
        PlaySound(_reloadAudioName);
    }
}

void PlayerShootGun::FireVolley() {
    ++_attackCnt;
    // The ring is set before the count wraps. In a magazine of 3 it shows 2/3, 1/3 and 0; after
    // the wrap the last volley would read as a full magazine.
    SetValue(ShareLeft());
    _attackCnt %= _attackGroupSize;
    if (_attackCnt == 0) BeginReload();

    // The count has moved on by now, so a magazine of 3 with three muzzles uses them in the order
    // 1, 2, 0. The flash comes once a volley; recoil, shake and shot sound come with each bullet
    // in Fire.
    Flash(*_muzzles[MuzzleIndex(_attackCnt)]);
    for (int bullet = 0; bullet < _attackSize; ++bullet) Fire(_attackCnt);
}

float PlayerShootGun::ShareLeft() const {
    return static_cast<float>(_attackGroupSize - _attackCnt) / static_cast<float>(_attackGroupSize);
}

// The index must not be negative, since the remainder would be negative too and point outside the
// muzzles.
void PlayerShootGun::Fire(int index) {
    FireAnimation(index);
    ShakeCamera(_camereEffect);
    PlaySound(_shootAudioName);

    const Object& muzzle = *_muzzles[MuzzleIndex(index)];
    const float spread = IsWalking() ? _moveAttackRandomRadius : _attackRandomRadius;
    // Each draw has its own statement, which fixes their order; as arguments of one call they
    // could be evaluated in any order.
    const Vec2 direction = Rotated(ToVec2(muzzle.Up()), Draw({-spread, spread}));
    const float life = Draw(_bulletLifeTimeRange);
    const float speed = Draw(_bulletSpeedRange);
    App::Battle()
        .CreateBullet(_bulletName)
        ->GetComponent<TarminBullet>()
        ->Init(muzzle.Position(), direction, speed, _damageValue, life, _speedLifeCurve);
}

void PlayerShootGun::FireAnimation(int index) {
    if (!_attackAniamtionLayer.empty()) Recoil(MuzzleIndex(index));
}
