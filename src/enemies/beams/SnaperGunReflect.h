#pragma once

#include "enemies/beams/ChargedWeapon.h"

// A reflecting sniper whose beam cannot be seen and never hurts the player: in an enemy's hands it is all threat.
// In the player's it takes a hit point from the first enemy in its way. Development mode shows the last trace.
class SnaperGunReflect : public ChargedWeapon {
public:
    // One stretch of the last trace.
    struct HitInfoData {
        int number = 0;        // counts down to 1
        bool isActive = true;  // false when something stopped it
        float distance = 0.0f;
        engine::Vec3 startPoint{};
        engine::Vec3 direction{};
    };

    static void Describe(engine::Fields<SnaperGunReflect>& fields);

    using EnemyWeapon::SetUser;
    void SetUser(bool isPlayer) { userIsPlayer = isPlayer; }

private:
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    const engine::Template& MuzzleParticle() const override { return muzzleParticle; }
    void FireLazer() override;

    void RayCastLazerDraw(engine::Vec3 start, engine::Vec2 direction, int level);

    bool userIsPlayer = false;
    engine::Template muzzleParticle;
    int reflectTime = 4;

    std::vector<HitInfoData> HitInfoArray;
};
