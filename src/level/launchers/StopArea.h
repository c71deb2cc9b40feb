#pragma once

#include "engine/scene/Event.h"

namespace Vexa::Player {
class RoleController;
}

// A sticky pad. The ball that hits it stops dead and rides along with it until the player steers again.
class StopArea : public engine::Component {
public:
    static void Describe(engine::Fields<StopArea>& fields);

    bool IsHolding() const { return static_cast<bool>(_bindTarget); }
    void Zoom() const;
    void ReZoom() const;

    engine::Event<> onStuck;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Release();

    bool isUseZoom = true;
    float enterFov = 30.0f;
    float disableTime = 0.5f;  // seconds after a release in which the ball bounces off

    engine::Ref<Vexa::Player::RoleController> _bindTarget;
    engine::Vec2 _relativePos{};
    float disableTimer = 0.0f;
    bool disable = false;
};
