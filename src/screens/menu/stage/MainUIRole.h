#pragma once

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// The ball that bounces in the store's preview: each hit throws sparks and sends a ripple along the walls.
class MainUIRole : public engine::Component {
public:
    static void Describe(engine::Fields<MainUIRole>& fields);

    engine::Hook<> OnHitEvent;

private:
    void OnCollisionEnter(const engine::Collision&) override;

    engine::Ref<engine::ParticleSystem> _partical;
};
