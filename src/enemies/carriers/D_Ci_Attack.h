#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// One spike of a row. It rises through the floor along a curve, and for a part of that time its collider is on and
// it breaks the bricks above it. Another component on it does the hurting.
class D_Ci_Attack : public engine::Component {
public:
    static void Describe(engine::Fields<D_Ci_Attack>& fields);

    // The curve, then seconds: how long it hurts, how long before it does, and how long it moves.
    void SetValue(const engine::Curve& ac, float at, float awt, float aat);
    void Attack();

    engine::Event<> onStab;

private:
    engine::Routine Stab();

    engine::Curve attackAnim;  // the share of the way up; one that ends at 0 sinks the spike again
    float attackTime = 0.0f;
    float attackWaitTime = 0.0f;
    float attackAnimTime = 0.0f;

    engine::JobHandle _stab;
};
