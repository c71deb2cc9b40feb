#pragma once

#include "battle/robot/guns/PlayerGun.h"
#include "engine/core/Curve.h"

// A gun with a magazine: it fires volleys of bullets while it has a target, from each of its muzzles in turn. It
// reloads when the magazine is empty, and tops it up when the target is lost.
class PlayerShootGun : public PlayerGun {
public:
    static void Describe(engine::Fields<PlayerShootGun>& fields);

    // One bullet, and the recoil alone. The index wraps round the muzzles.
    void Fire(int index);
    void FireAnimation(int index);

private:
    void Validate() const override;
    void OnEnableGun() override { Reset(1.0f); }
    void OnDisableGun() override { Reset(0.0f); }
    void OnEnableFire() override;
    void OnDisableFire() override;
    void UpdateGun() override;

    void Reset(float animationWeight);
    void BeginReload();
    void Reload();
    void FireVolley();
    float ShareLeft() const;
    int MuzzleIndex(int index) const { return index % static_cast<int>(_muzzles.size()); }

    std::vector<engine::Ref<engine::Object>> _muzzles;
    std::string _bulletName;
    // Each bullet draws its own from these.
    engine::Vec2 _bulletSpeedRange{};
    engine::Vec2 _bulletLifeTimeRange{};
    int _damageValue = 1;
    engine::Curve _speedLifeCurve;
    int _attackSize = 3;             // bullets in a volley
    int _attackGroupSize = 3;        // volleys in a magazine
    float _attackGroupSpace = 1.0f;  // seconds to reload
    float _attackSpace = 0.5f;       // seconds between volleys
    // The degrees that a bullet may stray to either side, standing and walking.
    float _attackRandomRadius = 15.0f;
    float _moveAttackRandomRadius = 15.0f;
    std::string _shootAudioName = "GunShoot2";
    std::string _reloadAudioName = "GunReloadA";
    float _reloadAudioTimeScale = 1.0f;  // how far through the reload its sound comes
    std::string _attackAniamtionLayer;   // empty for no recoil
    CameraEffectType _camereEffect = CameraEffectType::None;

    float _timer = 0.0f;
    int _attackCnt = 0;  // volleys gone from the magazine
    bool _cooling = false;
    bool _reloadAudio = false;  // the sound is still to come
};
