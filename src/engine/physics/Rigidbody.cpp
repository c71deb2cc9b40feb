/*
 * Passes a body's settings and motion between the component and its Box2D body. While _placed is
 * set, Box2D holds the true velocities and the getters read them from there; otherwise the fields
 * do. OnDisable therefore copies the motion back before the body goes. Setters of motion refuse
 * values that are not finite before they change anything.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Fields.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {

// One such value would spread to everything that the body touches.
void RequireFinite(Vec2 value) {
    // One check covers both parts, since an infinity or NaN in either makes the sum non-finite,
    // even infinity plus minus infinity.
    if (!std::isfinite(value.x + value.y)) throw std::invalid_argument("a body's motion must be finite");
}

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("type", &Rigidbody::type)
        .Add("mass", &Rigidbody::mass)
        .Add("drag", &Rigidbody::drag)
        .Add("angularDrag", &Rigidbody::angularDrag)
        .Add("gravityScale", &Rigidbody::gravityScale)
        .Add("canSpin", &Rigidbody::canSpin)
        .Add("isPinned", &Rigidbody::isPinned)
        .Add("isFast", &Rigidbody::isFast)
        .Add("velocity", &Rigidbody::velocity)
        .Add("angularVelocity", &Rigidbody::angularVelocity);
}

void Rigidbody::SetType(BodyType bodyType) {
    type = bodyType;
    OnFieldsChanged();
}

Vec2 Rigidbody::Velocity() const {
    return _placed ? ToVec2(_placed->body->GetLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(Vec2 unitsPerSecond) {
    RequireFinite(unitsPerSecond);
    // The field is written even without a placed body, so that the value is kept until there is
    // one.
    velocity = unitsPerSecond;
    if (_placed) _placed->body->SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody::AngularVelocity() const {
    return _placed ? _placed->body->GetAngularVelocity() * kRadiansToDegrees : angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    RequireFinite(Vec2(degreesPerSecond));
    angularVelocity = degreesPerSecond;
    if (_placed) _placed->body->SetAngularVelocity(angularVelocity * kDegreesToRadians);
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale = scale;
    OnFieldsChanged();
}

void Rigidbody::AddForce(Vec2 force) {
    RequireFinite(force);
    // A force on a body that is not placed is dropped, not saved up. The true wakes a sleeping
    // body, which would otherwise ignore it.
    if (_placed) _placed->body->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody::SetPosition(Vec2 position) {
    RequireFinite(position);
    Owner().SetPosition2D(position);
    if (_placed) PhysicsWorld::Teleport(*_placed);
}

void Rigidbody::MoveBy(Vec2 offset) {
    RequireFinite(offset);
    if (!_placed) return;
    _placed->walk += offset;
    // Counts a frame's time once, however many calls it has: moves of 0.1 and 0.2 in a frame of
    // 0.02 seconds add 0.3 to the walk but only 0.02 to its seconds.
    if (std::exchange(_placed->lastWalkFrame, Time::Frame()) != Time::Frame()) _placed->walkSeconds += Time::Delta();
}

void Rigidbody::OnFieldsChanged() {
    if (_placed) PhysicsWorld::ApplyFields(*_placed);
}

void Rigidbody::Validate() const {
    if (mass <= 0.0f) throw std::invalid_argument("mass must be above 0");
    if (drag < 0.0f || angularDrag < 0.0f) throw std::invalid_argument("drag cannot be negative");
}

void Rigidbody::OnEnable() {
    GetSystem<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (!_placed) return;
    // Must come before Remove, while the getters can still read the Box2D body.
    velocity = Velocity();
    angularVelocity = AngularVelocity();
    GetSystem<PhysicsWorld>().Remove(*this);
}

void Rigidbody::OnMoved() {
    if (_placed) GetSystem<PhysicsWorld>().NoteMove(*_placed);
}

}  // namespace engine
