#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Rigidbody;
class ShapeBuilder;
struct PlacedCollider;

// A shape in the play plane that blocks or, as a trigger, only notices. It follows its object's pose and scale, and
// is part of the nearest Rigidbody at or above that object; without one, only game code moves it.
//
// Two colliders meet if their layers touch, or if either names the other's layer in `alsoTouches`. A collision needs
// a dynamic body on one side; a trigger contact needs a dynamic or kinematic one. After each step both sides hear of
// it, through the running components of the collider's object and of its body's. A collider that is switched off or
// destroyed sends its exits there and then.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 localOffset);

    // Empty for a collider without a body.
    Ref<Rigidbody> Body() const;
    // Whether a one-way or area effector works through this collider.
    bool HasEffector() const;

    void OnFieldsChanged() override { Reshape(); }

protected:
    // To be called when the shape has changed.
    void Reshape();

private:
    friend class PhysicsWorld;

    // Describes the shape in the object's own space, before the offset.
    virtual void Build(ShapeBuilder& builder) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override { Reshape(); }
    void OnParentChanged() override { Reshape(); }
    void OnDrawGizmos(Gizmos& gizmos) override;

    bool isTrigger = false;
    LayerMask alsoTouches;  // beyond the layers that its own layer touches
    Vec2 offset{};
    float bounciness = 0.0f;  // of two colliders the higher counts; at 1 a circle loses no speed on walls
    float friction = 0.0f;    // none unless both have some

    PlacedCollider* _placed = nullptr;  // while running
};

class CircleCollider final : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    // Before the object's scale, of which the larger of x and y counts.
    float Radius() const { return radius; }
    void SetRadius(float localRadius);

private:
    void Build(ShapeBuilder& builder) const override;

    float radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 localSize);

private:
    void Build(ShapeBuilder& builder) const override;

    Vec2 size{1.0f, 1.0f};
};

// A filled outline, which may be concave and wind either way, but must not cross itself.
class PolygonCollider final : public Collider {
public:
    static void Describe(Fields<PolygonCollider>& fields);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> localPoints);

private:
    void Build(ShapeBuilder& builder) const override;

    std::vector<Vec2> points;
};

// A chain of lines, solid from both sides and hollow when closed: the walls of a room.
class EdgeCollider final : public Collider {
public:
    static void Describe(Fields<EdgeCollider>& fields);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> localPoints);
    bool IsClosed() const { return isClosed; }
    void SetClosed(bool closed);
    // Half the thickness of the lines.
    float Radius() const { return radius; }
    void SetRadius(float localRadius);

private:
    void Build(ShapeBuilder& builder) const override;

    std::vector<Vec2> points;
    bool isClosed = false;
    float radius = 0.0f;
};

}  // namespace engine
