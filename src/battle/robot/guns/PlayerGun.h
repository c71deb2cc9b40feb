#pragma once

#include "battle/camera/CameraEffectType.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

class IPlayerController;

// Base of the robot's guns. The robot holds two switches: one says that the gun takes part in play, the other that
// there is something to fire at. Each gun makes its own rule of the two. Their timers count game time, so bullet
// time slows them with the rest of the world.
class PlayerGun : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerGun>& fields);

    void Init(engine::Ref<IPlayerController> playerController) { _playerController = playerController; }
    engine::Ref<IPlayerController> controller() const { return _playerController; }

    bool enableGun() const { return _enableGun; }
    bool enableFire() const { return _enableFire && _enableGun; }
    void EnableGun();
    void DisableGun();
    void EnableFire();
    void DisableFire();

    // Fills the ring that shows the charge or the magazine, from 0 to 1.
    void SetValue(float value);

protected:
    bool IsWalking() const;
    // The robot recoils with one of its barrels.
    void Recoil(int barrel);
    // Plays the flash and the sound that the muzzle carries.
    static void Flash(const engine::Object& muzzle);
    static void ShakeCamera(CameraEffectType effect);

    engine::Ref<engine::Animator> GetAnimator() const { return _animator; }

private:
    // Each is called only when its switch changes.
    virtual void OnEnableGun() {}
    virtual void OnDisableGun() {}
    virtual void OnEnableFire() {}
    virtual void OnDisableFire() {}
    // Every frame while the fire switch is on, and then while the gun switch is.
    virtual void UpdateFire() {}
    virtual void UpdateGun() {}

    void OnFrame() override;

    // A gun may lack any of these.
    engine::Ref<engine::MeshRenderer> _ring;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _whileOn;  // a glow or a hum

    bool _enableFire = false;
    bool _enableGun = false;
    engine::Ref<IPlayerController> _playerController;
};
