/*
 * Moves a bullet by looking ahead: each frame it works out the step, casts a ray of that length,
 * and only then moves. Init sets the velocity and the life, and SetUser names the shooter
 * separately. Running out of life or meeting anything but the shooter sends the bullet back
 * through the battle manager.
 */
#include "enemies/bullets/EnemyBullet.h"

#include "battle/BattleManager.h"
#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/App.h"

using namespace engine;
using namespace Vexa;

void EnemyBullet::Describe(Fields<EnemyBullet>& fields) {
    fields.Inherit<ElementBehavior>()
        .Add("trailRenderer", &EnemyBullet::trailRenderer)
        .Add("velocityFalloff", &EnemyBullet::velocityFalloff)
        .Add("velocityOverlife", &EnemyBullet::velocityOverlife);
}

void EnemyBullet::Init(Vec2 newVelocity, float seconds, float bulletLifeRandomness) {
    velocity = newVelocity;
    // With 2 seconds and a randomness of 0.25 the life falls between 1.5 and 2.5.
    life = startLife = seconds + seconds * bulletLifeRandomness * Random::Game().Range(-1.0f, 1.0f);
    // Drops the trail of an earlier flight, as bullets are recycled.
    if (trailRenderer) trailRenderer->Clear();
}

void EnemyBullet::BulletDestroy() {
    App::Battle().RecycleBullet(*this);
}

void EnemyBullet::OnFrame() {
    // While time stands still there is no step to cast along.
    if (Time::Delta() <= 0.0f) return;
    life -= Time::Delta();
    if (life <= 0.0f) {
        BulletDestroy();
        return;
    }

    // The curve is read at the share of life already spent: 3 seconds left of 4 reads it at 0.25.
    const float falloff = velocityFalloff ? velocityOverlife.Evaluate(1.0f - life / startLife) : 1.0f;
    const Vec2 step = velocity * Time::Delta() * falloff;
    const std::optional<RayHit> hit = FirstHit(Length(step));
    if (!hit) return Owner().Translate(ToVec3(step));

    // Shortens the step so that the bullet stops at the surface.
    const Vec3 cut = ToVec3(ClampLength(step, hit->distance));
    Owner().Translate(cut);
    if (LayerResources::player().Contains(hit->object->Layer()))
        EnemyUtils::Hurt(*hit->object, 1, Data::DamageType::Bullet);
    // Without a shooter set, whatever it hits ends it.
    if (!user || hit->object != user) return BulletDestroy();
    // Its own shooter does not end it: it is carried as far again, into the shooter, and waits there until the
    // shooter is out of its way.
    Owner().Translate(cut);
}

std::optional<RayHit> EnemyBullet::FirstHit(float length) const {
    using Sets = LayerResources;
    const LayerMask stopping =
        Sets::wall() | Sets::boom() | Sets::player() | Sets::mirror() | Sets::enemy() | Sets::trail();
    // The ray follows the object's up direction while the step follows the velocity, so the two
    // must agree or the bullet checks a path it does not take.
    return Physics::Raycast(Owner().Position2D(), ToVec2(Owner().Up()), length, stopping);
}
