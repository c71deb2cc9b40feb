#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

// A field that pulls bodies towards its object's left, through the area effector beside it. It lights up when
// something enters, and goes dark when anything leaves.
class Magnet : public engine::Component {
public:
    static void Describe(engine::Fields<Magnet>& fields);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Renderer> MagnetRender;
};
