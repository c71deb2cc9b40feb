#pragma once

#include "engine/scene/Component.h"

namespace engine {
class EdgeCollider;
class TrailRenderer;
}  // namespace engine

// Makes the trail beside it solid: an edge collider follows its points.
class TrailBuildColldier : public engine::Component {
public:
    static void Describe(engine::Fields<TrailBuildColldier>& fields);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float _radius = 0.2f;

    engine::Ref<engine::EdgeCollider> _collider;
    engine::Ref<engine::TrailRenderer> _trail;
};
