// The game's physics is flat. These shapes are for the few prototypes that need all three dimensions.
#pragma once

#include "engine/scene/Component.h"

// A convex shape around its object's origin. It follows the object's position and rotation, but not its scale.
class Collider3D : public engine::Component {
public:
    static void Describe(engine::Fields<Collider3D>& fields);

    // The running colliders that reach into a sphere, in tree order.
    static std::vector<engine::Ref<Collider3D>> OverlapSphere(engine::Vec3 center, float radius);

    bool IsTrigger() const { return isTrigger; }
    // A point inside the shape is its own answer.
    virtual engine::Vec3 ClosestPoint(engine::Vec3 point) const = 0;

private:
    bool isTrigger = false;
};

class SphereCollider3D final : public Collider3D {
public:
    static void Describe(engine::Fields<SphereCollider3D>& fields);

    engine::Vec3 ClosestPoint(engine::Vec3 point) const override;

private:
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    float radius = 0.5f;
};

class BoxCollider3D final : public Collider3D {
public:
    static void Describe(engine::Fields<BoxCollider3D>& fields);

    engine::Vec3 ClosestPoint(engine::Vec3 point) const override;

private:
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    engine::Vec3 size{1.0f};
};
