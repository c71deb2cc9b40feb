/*
 * Answers which 3D shapes reach into a sphere. Each shape only has to give its closest point to
 * any position, and the overlap query and the character controller work from that alone.
 */
#include "devtools/physics3d/Collider3D.h"

#include "devtools/GizmosUtility.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

using namespace engine;

void Collider3D::Describe(Fields<Collider3D>& fields) {
    fields.Add("isTrigger", &Collider3D::isTrigger);
}

std::vector<Ref<Collider3D>> Collider3D::OverlapSphere(Vec3 center, float radius) {
    std::vector<Ref<Collider3D>> found = Scene::FindComponents<Collider3D>();
    // A centre inside a shape is at distance 0, so that shape is kept.
    std::erase_if(found, [&](const Ref<Collider3D>& collider) {
        return !collider->IsRunning() || Distance(collider->ClosestPoint(center), center) > radius;
    });
    return found;
}

void SphereCollider3D::Describe(Fields<SphereCollider3D>& fields) {
    fields.Inherit<Collider3D>().Add("radius", &SphereCollider3D::radius);
}

// Goes from the centre towards the point by at most the radius, so a point nearer than that is
// returned unchanged.
Vec3 SphereCollider3D::ClosestPoint(Vec3 point) const {
    return MoveTowards(Owner().Position(), point, radius);
}

void SphereCollider3D::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.Circle(Owner().Position(), radius);
}

void BoxCollider3D::Describe(Fields<BoxCollider3D>& fields) {
    fields.Inherit<Collider3D>().Add("size", &BoxCollider3D::size);
}

// The point is turned into the box's own axes, clamped to its half extents and turned back. For an
// unrotated unit box, an offset of (2, 0.2, 0) becomes (0.5, 0.2, 0).
Vec3 BoxCollider3D::ClosestPoint(Vec3 point) const {
    const Vec3 center = Owner().Position();
    const Quat rotation = Owner().Rotation();
    return center + rotation * glm::clamp(Inverse(rotation) * (point - center), -size / 2.0f, size / 2.0f);
}

void BoxCollider3D::OnDrawGizmos(Gizmos& gizmos) {
    const Vec3 center = Owner().Position();
    // The scale is fixed at 1 because the shape ignores its object's scale.
    GizmosUtility::DrawCube2D(gizmos, center, Owner().Rotation(), Vec2(1.0f), ToVec2(size), center, kWhite);
}
