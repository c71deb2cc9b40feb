/*
 * Turns one shot into bullets: Fire picks the muzzles, FireAtMuzzle sends a fan from each, and
 * FanAngle spreads the fan evenly. Direction and speed are drawn anew for each bullet. The flash
 * comes once per muzzle fired and the sound once per shot, however many bullets fly.
 */
#include "enemies/weapons/NormalGun.h"

#include "battle/BattleManager.h"
#include "enemies/bullets/EnemyBullet.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"

using namespace engine;
using Vexa::App;

namespace {

// InstantiateBullet is static and has no gun to ask, so each gun leaves its template here as it
// starts, over that of the one before.
struct LastGun : System {
    Template bullet;
};

}  // namespace

void NormalGun::Describe(Fields<NormalGun>& fields) {
    fields.Inherit<EnemyWeapon>()
        .Add("muzzles", &NormalGun::muzzles)
        .Add("fireAtOnce", &NormalGun::fireAtOnce)
        .Add("randomFire", &NormalGun::randomFire)
        .Add("bullet", &NormalGun::bullet)
        .Add("bulletSpeed", &NormalGun::bulletSpeed)
        .Add("bulletSpeedRang", &NormalGun::bulletSpeedRang)
        .Add("bulletStartLife", &NormalGun::bulletStartLife)
        .Add("bulletLifeRandomness", &NormalGun::bulletLifeRandomness)
        .Add("bulletPerMuzzle", &NormalGun::bulletPerMuzzle)
        .Add("shootAngle", &NormalGun::shootAngle)
        .Add("randomAngle", &NormalGun::randomAngle);
}

void NormalGun::Validate() const {
    if (muzzles.empty()) throw std::invalid_argument("a gun needs a muzzle");
}

void NormalGun::OnStart() {
    EnemyWeapon::OnStart();
    GetSystem<LastGun>().bullet = bullet;
}

Ref<Object> NormalGun::InstantiateBullet() {
    return Instantiate(GetSystem<LastGun>().bullet);
}

void NormalGun::Fire() {
    if (!fireAtOnce) {
        // The index moves on before the shot, so with three muzzles the order is 1, 2, 0.
        muzzleIndex = (muzzleIndex + 1) % muzzles.size();
        FireAtMuzzle(*muzzles[muzzleIndex]);
    } else if (randomFire) {
        FireAtMuzzle(*muzzles[Random::Game().Range(0, static_cast<int>(muzzles.size()))]);
    } else {
        for (const Ref<Object>& muzzle : muzzles) FireAtMuzzle(*muzzle);
    }
    PlayShot();
}

void NormalGun::FireAtMuzzle(const Object& muzzle) {
    Random& random = Random::Game();
    for (int i = 0; i < bulletPerMuzzle; ++i) {
        // Halving makes randomAngle the full width of the jitter: 10 allows up to 5 degrees to
        // either side.
        const Vec2 direction =
            Rotated(ToVec2(muzzle.Up()), FanAngle(i) + random.Range(-randomAngle, randomAngle) / 2.0f);
        const float speed = bulletSpeed * random.Range(bulletSpeedRang, 1.0f);

        const Ref<EnemyBullet> shot = App::Battle().CreateBullet("EnemyBullet")->GetComponent<EnemyBullet>();
        shot->Owner().SetPosition(muzzle.Position());
        shot->Owner().SetRotation(Facing(direction));
        shot->Init(direction * speed, bulletStartLife, bulletLifeRandomness);
        shot->SetUser(_user);
    }
    FlashAt(muzzle);
}

float NormalGun::FanAngle(int bulletIndex) const {
    // A lone bullet flies straight, and the division below never meets a zero.
    if (bulletPerMuzzle < 2) return 0.0f;
    const float anglePerBullet = shootAngle / static_cast<float>(bulletPerMuzzle - 1);
    // Three bullets across 30 degrees are 15 apart and leave at -15, 0 and 15.
    return static_cast<float>(bulletIndex) * anglePerBullet - shootAngle / 2.0f;
}
