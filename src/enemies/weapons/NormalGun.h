#pragma once

#include "enemies/weapons/EnemyWeapon.h"
#include "engine/scene/Template.h"

// The enemies' gun: a shot is one bullet, or a fan of them, from one or all of its muzzles.
class NormalGun : public EnemyWeapon {
public:
    static void Describe(engine::Fields<NormalGun>& fields);

    void Fire() override;
    void FireAtMuzzle(const engine::Object& muzzle);

    // A copy, outside the pool, of the bullet of the gun that started last.
    static engine::Ref<engine::Object> InstantiateBullet();

private:
    void Validate() const override;
    void OnStart() override;

    // Degrees from the muzzle's up axis, before any jitter.
    float FanAngle(int bulletIndex) const;

    std::vector<engine::Ref<engine::Object>> muzzles;
    bool fireAtOnce = true;   // otherwise the muzzles take turns
    bool randomFire = false;  // with fireAtOnce: one muzzle by chance instead of all
    engine::Template bullet{"Bullet/EnemyBullet"};
    float bulletSpeed = 0.0f;
    float bulletSpeedRang = 1.0f;       // the slowest bullet's share of that speed
    float bulletStartLife = 1.8f;       // seconds
    float bulletLifeRandomness = 0.0f;  // a share of the life, either way
    int bulletPerMuzzle = 1;
    float shootAngle = 30.0f;  // degrees across the fan
    float randomAngle = 0.0f;  // degrees across each bullet's jitter

    std::size_t muzzleIndex = 0;  // the last to have had its turn
};
