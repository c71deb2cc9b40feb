#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A tutorial's checkpoint. It catches the ball, becomes the place where it revives, closes a wall behind it, and has
// the camera show the way ahead until the player steers.
class TeachPoint : public engine::Component {
public:
    static void Describe(engine::Fields<TeachPoint>& fields);

    void Trigger();
    // Makes a checkpoint that has fired ready again.
    void UnTrigger();
    void StartLook();
    void StopLook();

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Look();
    // One frame of a glide. Answers whether it is over.
    bool GlideTo(engine::Vec3 goal, float& timer);

    engine::Ref<engine::Object> _revivePoint;
    engine::Ref<engine::Object> _lookPoint;
    engine::Ref<engine::Object> _wall;
    std::vector<engine::Ref<TeachPoint>> _teachs;  // made ready again when this one fires
    float _lerpTime = 1.0f;                        // real seconds of each glide

    bool _isUsed = false;
    bool _looking = false;
    engine::JobHandle _lookLoop;
    engine::Vec3 _lookPosition{};  // where the level put the look point
};
