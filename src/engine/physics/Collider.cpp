/*
 * Turns colliders into convex pieces and keeps PhysicsWorld informed about them. Enabling a
 * collider adds it to the world and disabling takes it out. In between, edits that affect the
 * shape go through Reshape and moves through OnMoved. Both send their note only while _placed is
 * set, so editing an inactive collider just changes its fields. The subclasses supply Build, which
 * hands the shape in local space to a ShapeBuilder.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Gizmos.h"

namespace engine {

namespace {

constexpr Color kSolidColor{0.4f, 1.0f, 0.4f};
constexpr Color kTriggerColor{0.3f, 0.6f, 1.0f};

// Pushes each side outwards by the radius and circles the corners, so a rounded piece shows its
// full extent. At radius 0 the plain outline is left.
void Draw(Gizmos& gizmos, const Convex& piece, float z) {
    for (int i = 0; i < piece.SideCount(); ++i) {
        const Vec2 from = piece.corners[i] + piece.Normal(i) * piece.radius;
        gizmos.Line(ToVec3(from, z), ToVec3(from + piece.Side(i), z));
    }
    for (int i = 0; i < piece.count && piece.radius > 0.0f; ++i) {
        gizmos.Circle(ToVec3(piece.corners[i], z), piece.radius);
    }
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger)
        .Add("alsoTouches", &Collider::alsoTouches)
        .Add("offset", &Collider::offset)
        .Add("bounciness", &Collider::bounciness)
        .Add("friction", &Collider::friction);
}

void Collider::SetTrigger(bool trigger) {
    // The exchange stores the new value and returns the old one, so setting the same value again
    // costs no reshape.
    if (std::exchange(isTrigger, trigger) != trigger) Reshape();
}

void Collider::SetOffset(Vec2 localOffset) {
    if (std::exchange(offset, localOffset) != localOffset) Reshape();
}

// Climbs from the collider's own object and skips disabled bodies: if the parent's body is off and
// the grandparent's is on, the grandparent's is returned.
Ref<Rigidbody> Collider::Body() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

bool Collider::HasEffector() const {
    const Ref<Effector> effector = GetComponent<Effector>();
    return effector && effector->IsEnabled();
}

void Collider::Reshape() {
    if (_placed) GetSystem<PhysicsWorld>().NoteChange(*_placed);
}

void Collider::OnEnable() {
    GetSystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (_placed) GetSystem<PhysicsWorld>().Remove(*this);
}

void Collider::OnMoved() {
    if (_placed) GetSystem<PhysicsWorld>().NoteMove(*_placed);
}

void Collider::OnDrawGizmos(Gizmos& gizmos) {
    if (!IsRunning()) return;
    std::vector<Convex> pieces;
    // The pieces are built afresh from the object's present matrix, not read back from the physics
    // world.
    ShapeBuilder builder(PlaneSpace::Of(Owner().WorldMatrix()), offset, pieces);
    Build(builder);

    gizmos.SetColor(isTrigger ? kTriggerColor : kSolidColor);
    for (const Convex& piece : pieces) Draw(gizmos, piece, Owner().Position().z);
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Inherit<Collider>().Add("radius", &CircleCollider::radius);
}

void CircleCollider::SetRadius(float localRadius) {
    if (std::exchange(radius, localRadius) != localRadius) Reshape();
}

void CircleCollider::Build(ShapeBuilder& builder) const {
    builder.AddCircle(radius);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec2 localSize) {
    if (std::exchange(size, localSize) != localSize) Reshape();
}

void BoxCollider::Build(ShapeBuilder& builder) const {
    const Vec2 half = size / 2.0f;
    // Anticlockwise from the lower left for a positive size: (2, 1) gives (-1, -0.5), (1, -0.5),
    // (1, 0.5) and (-1, 0.5).
    builder.AddPolygon(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Inherit<Collider>().Add("points", &PolygonCollider::points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> localPoints) {
    // Points are not compared with the old ones, so even an equal list causes a reshape while the
    // collider is placed.
    points = std::move(localPoints);
    Reshape();
}

void PolygonCollider::Build(ShapeBuilder& builder) const {
    builder.AddPolygon(points);
}

void EdgeCollider::Describe(Fields<EdgeCollider>& fields) {
    fields.Inherit<Collider>()
        .Add("points", &EdgeCollider::points)
        .Add("isClosed", &EdgeCollider::isClosed)
        .Add("radius", &EdgeCollider::radius);
}

void EdgeCollider::SetPoints(std::vector<Vec2> localPoints) {
    points = std::move(localPoints);
    Reshape();
}

void EdgeCollider::SetClosed(bool closed) {
    if (std::exchange(isClosed, closed) != closed) Reshape();
}

void EdgeCollider::SetRadius(float localRadius) {
    if (std::exchange(radius, localRadius) != localRadius) Reshape();
}

void EdgeCollider::Build(ShapeBuilder& builder) const {
    // Starting at 1 makes an empty or single-point list yield no lines.
    for (std::size_t i = 1; i < points.size(); ++i) builder.AddLine(points[i - 1], points[i], radius);
    // With only two points a closing line would retrace the first. Four points make three lines,
    // or four when closed.
    if (isClosed && points.size() > 2) builder.AddLine(points.back(), points.front(), radius);
}

}  // namespace engine
