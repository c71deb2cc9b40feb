/*
 * Alternates between resting and turning in the physics step. One clock, _timer, serves both
 * states and restarts at each change. Wait fixes the start and target rotations once, and Turn
 * blends between them until the step's time is over.
 */
#include "level/rotators/StepRotate.h"

#include "engine/content/Fields.h"
#include "engine/time/Time.h"

using namespace engine;

void StepRotate::Describe(Fields<StepRotate>& fields) {
    fields.Add("stepDegree", &StepRotate::stepDegree)
        .Add("rangeRotate", &StepRotate::rangeRotate)
        .Add("rotateRange", &StepRotate::rotateRange)
        .Add("rotateSpeed", &StepRotate::rotateSpeed)
        .Add("counterClock", &StepRotate::counterClock)
        .Add("rotateCurve", &StepRotate::rotateCurve)
        .Add("waitTime", &StepRotate::waitTime)
        .Add("delayTime", &StepRotate::delayTime);
}

void StepRotate::Validate() const {
    if (stepDegree <= 0 || rotateSpeed <= 0.0f)
        throw std::invalid_argument("stepDegree and rotateSpeed must be above 0");
}

void StepRotate::OnPhysicsStep() {
    _timer += Time::Delta();
    stepState == stepStates::wait ? Wait() : Turn();
}

void StepRotate::Wait() {
    if (_timer <= waitTime) return;
    stepState = stepStates::rotate;
    _timer = 0.0f;
    startRotation = Owner().Rotation();
    targetRotation = TurnZ(static_cast<float>(counterClock ? stepDegree : -stepDegree)) * startRotation;
}

void StepRotate::Turn() {
    // A step of 45 at a rotateSpeed of 60 takes 0.75 seconds. The clamp below makes the last pose
    // the curve's end even when the timer overshoots.
    const float rotateTime = static_cast<float>(stepDegree) / rotateSpeed;
    const float share = rotateCurve.Evaluate(Clamp01(_timer / rotateTime));
    Owner().SetRotation(glm::normalize(Lerp(startRotation, targetRotation, share)));

    if (rangeRotate) {
        // The new direction is not read until the next Wait, so the step under way is finished
        // first. With an upper bound of 100, anticlockwise steps of 45 from 0 go on to 135 and
        // then back to 90.
        const float angle = Owner().LocalEuler().z;
        if (angle > rotateRange.y) counterClock = false;
        if (angle < rotateRange.x) counterClock = true;
    }
    if (_timer > rotateTime) {
        stepState = stepStates::wait;
        _timer = 0.0f;
    }
}
