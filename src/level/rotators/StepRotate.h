#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

// Turns its object by a fixed angle, rests, and turns again; within a range, it goes back the other way once it has
// passed a bound.
class StepRotate : public engine::Component {
public:
    enum class stepStates { wait, rotate };

    static void Describe(engine::Fields<StepRotate>& fields);

private:
    void Validate() const override;
    void OnStart() override { _timer = delayTime; }
    void OnPhysicsStep() override;
    void Wait();
    void Turn();

    int stepDegree = 45;
    bool rangeRotate = false;
    engine::Vec2 rotateRange{0.0f, 360.0f};  // of the local angle, which is read from 0 to 360
    float rotateSpeed = 60.0f;               // degrees a second
    bool counterClock = false;
    engine::Curve rotateCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float waitTime = 1.0f;
    float delayTime = 0.0f;  // seconds of the first wait that count as spent

    stepStates stepState = stepStates::wait;
    float _timer = 0.0f;  // seconds in that state
    engine::Quat startRotation = engine::kNoRotation;
    engine::Quat targetRotation = engine::kNoRotation;
};
