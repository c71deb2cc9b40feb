#include "drive/pilot/Sightings.h"

#include "battle/triggers/PlayerArrivedTrigger.h"
#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Physics.h"
#include "framework/resource/ElementBehavior.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kBulletRadius = 0.15f;

Sighting Sight(Kind kind, Object& object, Shape shape) {
    return {kind, object, std::move(shape), SignedAngle({0.0f, 1.0f}, ToVec2(object.Up()))};
}

std::optional<Kind> KindOf(const Collider& collider) {
    const Object& object = collider.Owner();
    const int layer = object.Layer();
    if (LayerResources::damage().Contains(layer)) return Kind::Hazard;
    if (!collider.IsRunning()) return {};
    if (LayerResources::boom().Contains(layer)) return Kind::Hazard;
    if (LayerResources::ground().Contains(layer)) return Kind::Ground;
    if (LayerResources::brickWall().Contains(layer)) return Kind::Brick;
    if (LayerResources::enemy().Contains(layer)) {
        const Ref<EnemyController> enemy = object.GetComponent<EnemyController>();
        if (enemy && !enemy->IsGod()) return Kind::Enemy;
    }
    if (object.GetComponent<PlayerArrivedTrigger>()) return Kind::Goal;
    if (!Physics::LayersTouching(Layers::Index("Player")).Contains(layer)) return {};
    return collider.IsTrigger() ? Kind::Curio : Kind::Wall;
}

std::vector<Sighting> SightCollider(const Collider& collider) {
    const std::optional<Kind> kind = KindOf(collider);
    if (!kind) return {};
    Object& object = collider.Owner();
    Sighting sighting = Sight(*kind, object, Shape::Of(collider));
    sighting.isOn = collider.IsRunning();
    if (object.GetComponent<OneWayEffector>()) sighting.passage = ToVec2(object.Up());
    return {sighting};
}

}  // namespace

std::vector<Sighting> Recognise(const Component& component) {
    Object& object = component.Owner();
    if (const auto* collider = dynamic_cast<const Collider*>(&component)) return SightCollider(*collider);
    if (!component.IsRunning()) return {};
    if (dynamic_cast<const Vexa::Element::BulletElement*>(&component) &&
        object.Layer() != Layers::Index("PlayerBullet"))
        return {Sight(Kind::Hazard, object, {{object.Position2D()}, kBulletRadius})};
    return {};
}

}  // namespace drive
