/*
 * Moves a sphere through the 3D colliders in short strides and pushes it out of whatever it
 * overlaps after each one. The pushes call onHit at once, during Move, while the contact callbacks
 * wait for the late frame, when the colliders touched now are compared with those of the frame
 * before.
 */
#include "devtools/physics3d/CharacterController.h"

#include <algorithm>

#include "devtools/physics3d/Collider3D.h"
#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"

using namespace engine;
using Phase3D = IContacts3D::Phase;

namespace {

constexpr float kLongestStride = 0.2f;   // in radii: the centre never gets inside a solid
constexpr float kSteepestGround = 0.5f;  // the cosine of the slope
constexpr float kSlack = 0.0001f;        // a shallower overlap is rounding
// A push leaves the sphere just at the surface, where rounding could end the contact. This margin
// keeps it counted as touching.
constexpr float kTouchingGap = 0.02f;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Add("radius", &CharacterController::radius);
}

void CharacterController::Move(Vec3 offset) {
    // The search sphere covers the whole offset, so one query serves all the strides.
    std::vector<Ref<Collider3D>> solids = Collider3D::OverlapSphere(Owner().Position(), radius + Length(offset));
    std::erase_if(solids, [](const Ref<Collider3D>& collider) { return collider->IsTrigger(); });
    const auto distanceTo = [this](const Ref<Collider3D>& solid) {
        return Distance(solid->ClosestPoint(Owner().Position()), Owner().Position());
    };

    // With a radius of 0.5 a stride is at most 0.1, so an offset of 0.25 takes three. A zero
    // offset takes none, which also avoids the division by zero below.
    const int strides = CeilToInt(Length(offset) / (kLongestStride * radius));
    for (int stride = 0; stride < strides; ++stride) {
        Owner().Translate(offset / static_cast<float>(strides));
        // The deepest first, or the seam between two boxes would count as a corner.
        std::ranges::stable_sort(solids, {}, distanceTo);
        for (const Ref<Collider3D>& solid : solids) PushOutOf(*solid);
    }
}

bool CharacterController::IsGround(Vec3 normal) const {
    return glm::dot(normal, Owner().Up()) > kSteepestGround;
}

// Move divides by the radius to count its strides.
void CharacterController::Validate() const {
    if (radius <= 0.0f) throw std::invalid_argument("radius must be above 0");
}

void CharacterController::OnLateFrame() {
    const std::vector<Ref<Collider3D>> touched = Collider3D::OverlapSphere(Owner().Position(), radius + kTouchingGap);
    // The new list is stored before any callback runs. A collider may be destroyed between frames
    // or by a callback, hence the null checks in both loops.
    const std::vector<Ref<Collider3D>> before = std::exchange(_touched, touched);
    for (const Ref<Collider3D>& collider : before) {
        if (collider && std::ranges::count(touched, collider) == 0) Report(Phase3D::Exit, *collider);
    }
    for (const Ref<Collider3D>& collider : touched) {
        if (collider) Report(std::ranges::count(before, collider) == 0 ? Phase3D::Enter : Phase3D::Stay, *collider);
    }
}

void CharacterController::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.Circle(Owner().Position(), radius);
}

// The closest point is taken afresh, as an earlier push in the same stride may already have
// cleared this solid.
void CharacterController::PushOutOf(const Collider3D& solid) {
    const Vec3 away = Owner().Position() - solid.ClosestPoint(Owner().Position());
    const float depth = radius - Length(away);
    if (depth <= kSlack) return;
    const Vec3 normal = Normalized(away);
    const Vec3 up = Owner().Up();
    // On ground the push goes straight up, so the sphere doesn't creep downhill. On a 45 degree
    // slope a depth of 0.1 becomes a lift of about 0.14. IsGround keeps the divisor above 0.5.
    Owner().Translate(IsGround(normal) ? up * (depth / glm::dot(normal, up)) : normal * depth);
    onHit(normal);
}

void CharacterController::Report(Phase3D phase, const Collider3D& collider) {
    const auto callback = collider.IsTrigger() ? &IContacts3D::OnTrigger3D : &IContacts3D::OnCollision3D;
    const auto tell = [&](const Object& side, Object& other) {
        for (const Ref<IContacts3D>& listener : side.GetComponents<IContacts3D>()) {
            if (listener) ((*listener).*callback)(phase, other);
        }
    };
    tell(collider.Owner(), Owner());
    tell(Owner(), collider.Owner());
}
