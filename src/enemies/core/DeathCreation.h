#pragma once

#include "engine/scene/Template.h"

class EnemyController;

// Makes an enemy split: when it dies, copies of a template appear in a ring round it. They enter the battle before it
// leaves, so a level that is won by killing everything goes on.
class DeathCreation : public engine::Component {
public:
    static void Describe(engine::Fields<DeathCreation>& fields);

    static engine::Vec3 V3RotateAround(engine::Vec3 source, engine::Vec3 axis, float angle);
    // Sends the effect, if there is one, to that point.
    void AnimFx(engine::Vec3 position) const;

private:
    void OnCreate() override;
    void OnDeath();

    engine::Template prefab;
    float radius = 1.0f;
    int count = 0;
    engine::Ref<EnemyController> enemy;
    engine::Ref<engine::Object> enemyfx;
};
