/*
 * Turns two independent switches into hooks for the guns. The enable and disable calls run a hook
 * once per change, and OnFrame then runs the update that belongs to each switch that is on. The
 * rest are effects shared by the guns, most of which do nothing when their part is not set.
 */
#include "battle/robot/guns/PlayerGun.h"

#include <utility>

#include "battle/player/IPlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void PlayerGun::Describe(Fields<PlayerGun>& fields) {
    fields.Add("_ring", &PlayerGun::_ring)
        .Add("_animator", &PlayerGun::_animator)
        .Add("_whileOn", &PlayerGun::_whileOn);
}

void PlayerGun::EnableGun() {
    // The exchange stores the new state and yields the old one, so a repeated call ends here, and
    // OnEnableGun already sees the gun as on.
    if (std::exchange(_enableGun, true)) return;
    if (_whileOn) _whileOn->SetActive(true);
    OnEnableGun();
}

void PlayerGun::DisableGun() {
    if (!std::exchange(_enableGun, false)) return;
    if (_whileOn) _whileOn->SetActive(false);
    OnDisableGun();
}

void PlayerGun::EnableFire() {
    if (!std::exchange(_enableFire, true)) OnEnableFire();
}

void PlayerGun::DisableFire() {
    if (std::exchange(_enableFire, false)) OnDisableFire();
}

void PlayerGun::OnFrame() {
    // This tests the fire switch alone, so UpdateFire can run while the gun is off. It also runs
    // before UpdateGun, so what UpdateGun makes ready is used a frame later at the earliest.
    if (_enableFire) UpdateFire();
    if (_enableGun) UpdateGun();
}

void PlayerGun::SetValue(float value) {
    if (_ring) _ring->Values().SetFloat("_CutValue", Clamp01(value));
}

bool PlayerGun::IsWalking() const {
    return _playerController && _playerController->isMoving();
}

void PlayerGun::Recoil(int barrel) {
    if (!_animator) return;
    // The index goes in before the trigger, so that the attack starts with the right barrel.
    _animator->SetInt("AttackIndex", barrel);
    _animator->SetTrigger("Attack");
}

void PlayerGun::Flash(const Object& muzzle) {
    if (const auto flash = muzzle.GetComponentInChildren<ParticleSystem>()) flash->Emit(1);
    if (const auto sound = muzzle.GetComponent<AudioSource>()) sound->Play();
}

void PlayerGun::ShakeCamera(CameraEffectType effect) {
    if (effect != CameraEffectType::None) App::Event().Call(EventNames::Game::CameraEffect, effect);
}
