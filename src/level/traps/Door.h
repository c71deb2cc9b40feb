#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"

// Base of the doors, which open once and stay open.
class Door : public engine::Component {
public:
    static void Describe(engine::Fields<Door>& fields);

    void Open() { play = true; }

    bool play = false;  // set it to open the door
    engine::Event<> onOpening;

private:
    void OnPhysicsStep() final;
    // `moveDist` is the curve's value: 0 for shut.
    virtual void PlaceLeaves(float moveDist) = 0;

    float doorOpenTime = 2.0f;
    engine::Curve doorOpenAnimCur = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    float timeRecorder = 0.0f;
    bool playFinished = false;
};
