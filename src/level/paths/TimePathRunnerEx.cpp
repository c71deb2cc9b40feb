/*
 * Advances _process by each frame's share of a pass and places the object at that point of the
 * path; bullet time events only switch the direction.
 */
#include "level/paths/TimePathRunnerEx.h"

#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "level/paths/PathController.h"

using namespace engine;

namespace {

constexpr float kLastProcess = 0.99f;

}  // namespace

void TimePathRunnerEx::Describe(Fields<TimePathRunnerEx>& fields) {
    fields.Inherit<ProcessRunner>().Add("isTimeScale", &TimePathRunnerEx::isTimeScale);
}

void TimePathRunnerEx::OnStart() {
    Vexa::App::Event().Add(EventNames::Game::BulletTimeStatus, this, &TimePathRunnerEx::OnBulletTimeStatus);
}

void TimePathRunnerEx::Move(float seconds) {
    // With _value 4 and a curve value of 1, 0.02 seconds add 0.005, so a run from 0 to 0.99 takes
    // 3.96 seconds. Where the curve is 0 the object stays put.
    const float step = (_isForward ? seconds : -seconds) / _value * curveValue();
    _process = Clamp(_process + step, 0.0f, kLastProcess);
    Owner().SetPosition(_path->GetWorldPointFromProcess(_process));
}

void TimePathRunnerEx::OnBulletTimeStatus(bool isOn) {
    if (isTimeScale) _isForward = isOn;
}
