#pragma once

#include "engine/scene/Component.h"
#include "framework/combat/DamageType.h"

namespace engine {
class BoxCollider;
}

class DoorLeRi;

// A level's exit. Its door stays shut, and the trigger beside it off, until the last enemy dies.
class OpenNextLevel : public engine::Component {
public:
    static void Describe(engine::Fields<OpenNextLevel>& fields);

private:
    void OnCreate() override;

    void Open(engine::Vec3 position, Vexa::Data::DamageType damageType);

    engine::Ref<DoorLeRi> door;

    engine::Ref<engine::BoxCollider> triggerArea;
};
