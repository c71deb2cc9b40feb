/*
 * Keeps a list of the bullets in flight and takes them out of play singly, by sphere, or by a
 * sphere that grows over several frames. The sphere calls all search through FindInSphere and hand
 * each hit to Recycle, which unlists it, emits a spark and returns it to its pool. The list may
 * hold empty references between calls, so Create and FindInSphere sweep them out first.
 */
#include "battle/flow/BulletRegistry.h"

#include "engine/platform/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/resource/ElementBehavior.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using Vexa::App;

Ref<Object> BulletRegistry::Create(const std::string& bulletName) {
    const Ref<Object> bullet = App::Resource().CreateBullet(bulletName);
    const Ref<Bullet> mark = bullet->GetComponent<Bullet>();
    // One that went back to its pool by itself is still listed.
    std::erase_if(_bullets, [&mark](const Ref<Bullet>& listed) { return !listed || listed == mark; });
    _bullets.push_back(mark);
    return bullet;
}

std::vector<Ref<BulletRegistry::Bullet>> BulletRegistry::FindInSphere(Vec3 center, float radius) {
    std::erase_if(_bullets, [](const Ref<Bullet>& bullet) { return !bullet; });
    // A separate list, so that RecycleInSphere can loop over it while Recycle erases from
    // _bullets.
    std::vector<Ref<Bullet>> found;
    for (const Ref<Bullet>& bullet : _bullets) {
        if (bullet->Owner().IsActive() && bullet->InSphere(center, radius)) found.push_back(bullet);
    }
    return found;
}

void BulletRegistry::Recycle(Bullet& bullet) {
    std::erase(_bullets, &bullet);
    if (!bullet.Owner().IsActiveSelf()) return;
    if (_bulletParticle) {
        _bulletParticle->Owner().SetPosition(bullet.Owner().Position());
        _bulletParticle->Emit(1);
    }
    App::Resource().Recycle(bullet);
}

void BulletRegistry::RecycleInSphere(Vec3 center, float radius) {
    try {
        for (const Ref<Bullet>& bullet : FindInSphere(center, radius)) Recycle(*bullet);
    } catch (const std::exception& failure) {
        Log::Warning("目前阶段忽略该异常，有空修复... {0}", failure.what());
    }
}

Routine BulletRegistry::RecycleInGrowingSphere(Vec3 center, float radius, float time) {
    for (float timer = Time::Delta(); timer < time; timer += Time::Delta()) {
        // The radius grows in step with game time: for radius 6 and time 0.5, a timer of 0.25
        // clears 3.
        RecycleInSphere(center, radius * timer / time);
        co_await NextFrame();
    }
    // The loop ends short of the full radius, so this pass covers the rest. With a time of zero it
    // is the only one, and nothing is divided by zero.
    RecycleInSphere(center, radius);
}

void BulletRegistry::CreateSparks() {
    DestroySparks();
    const Ref<Object> sparks = App::Resource().Create("Particle", "MuzzleFireParticle");
    sparks->SetPersistent(true);
    _bulletParticle = sparks->GetComponent<ParticleSystem>();
}

void BulletRegistry::DestroySparks() {
    if (_bulletParticle) _bulletParticle->Owner().DestroyNow();
}
