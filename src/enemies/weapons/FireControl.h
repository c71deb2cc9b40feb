#pragma once

#include "enemies/core/LoadingRing.h"
#include "engine/scene/Template.h"

class EnemyAim;
class EnemyRobot;
class EnemyWeapon;

// The rhythm of an enemy's fire: it charges while a ring fills, fires a burst, and charges again. After every shot
// its head and legs hold still for a moment, which is the player's opening. The subclasses say when the rhythm runs.
class FireControl : public engine::Component {
public:
    // A weapon and its rhythm. Times are seconds.
    struct weaponInfo {
        static void Describe(engine::Fields<weaponInfo>& fields);

        float shootTime = 0.0f;  // between the shots of a burst
        float stopTime = 0.0f;
        int reflectTime = 4;  // stretches of a reflecting sniper's beam
        float chargeTime = 1.0f;
        bool chargerWorldPos = true;  // its place decides how charged it starts, so that neighbours fire out of step
        float waitTime = 0.0f;        // of silence at the start
        bool waited = false;
        int maxCharge = 1;  // shots in a burst
        bool showLoadRing = true;
        bool chargeDownCount = false;  // the ring empties shot by shot
        float loadRingScaleMultiplier = 1.0f;
        engine::Template weaponPfb;
    };

    static void Describe(engine::Fields<FireControl>& fields);

protected:
    // Puts a copy of the current weapon on each muzzle and makes its ring, in place of those before.
    void MountWeapons();
    // The same for an enemy that fires of its own accord: also tells the weapons who holds them and sets the clock.
    void ArmAutomatic();

    // One tick of the whole rhythm, with the silence at the start.
    void RunAutomatic();
    // Its two halves.
    void RunStopPhase();
    void ChargeOrShoot();

    weaponInfo currentWeapon;
    float chargeTimer = 0.0f;
    LoadingRing _ring;

private:
    void Validate() const override;

    bool HasWaited();
    void Reload();
    void Shoot();
    void SetActionStopped(bool isStopped);

    std::vector<engine::Ref<engine::Object>> muzzles;
    // What holds still after a shot; each is optional.
    engine::Ref<EnemyAim> aimer;
    engine::Ref<EnemyAim> aimer2;
    engine::Ref<EnemyRobot> robot;

    std::vector<engine::Ref<EnemyWeapon>> weapons;
    bool isLazer = false;
    bool actionStopped = false;
    int charge = 0;  // shots left in the burst
    float shootTimer = 0.0f;
    float stopTimer = 0.0f;
};
