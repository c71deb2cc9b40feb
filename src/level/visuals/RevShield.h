#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

// The blinking of the shield that follows a revive: a ramp of colour that starts over and over, on real time.
class RevShield : public engine::Component {
public:
    static void Describe(engine::Fields<RevShield>& fields);

private:
    void Validate() const override;
    void OnCreate() override;
    void OnEnable() override { _timer = 0.0f; }
    void OnFrame() override;

    engine::Color _startColor;
    engine::Color _endColor;
    float _loopTime = 1.0f;

    engine::Ref<engine::MeshRenderer> _render;
    float _timer = 0.0f;
};
