#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace Vexa::Element {
class BulletElement;
}

// The bullets in flight, so that blasts and kills can wipe them out. Each one goes back to its pool with a spark.
class BulletRegistry : public engine::Tracked {
public:
    using Bullet = Vexa::Element::BulletElement;

    engine::Ref<engine::Object> Create(const std::string& bulletName);
    std::vector<engine::Ref<Bullet>> FindInSphere(engine::Vec3 center, float radius);
    // Does nothing for a bullet that is back in its pool already.
    void Recycle(Bullet& bullet);
    void RecycleInSphere(engine::Vec3 center, float radius);
    engine::Routine RecycleInGrowingSphere(engine::Vec3 center, float radius, float time);
    // For bullets that go with their scene.
    void Forget() { _bullets.clear(); }

    // The one particle system that makes every spark. It survives scene loads.
    void CreateSparks();
    void DestroySparks();

private:
    std::vector<engine::Ref<Bullet>> _bullets;
    engine::Ref<engine::ParticleSystem> _bulletParticle;
};
