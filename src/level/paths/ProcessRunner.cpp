/*
 * Hands the elapsed seconds of each frame, in game or real time, to the derived runner's Move,
 * unless the runner is manual.
 */
#include "level/paths/ProcessRunner.h"

#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "level/paths/PathController.h"

using namespace engine;

void ProcessRunner::Describe(Fields<ProcessRunner>& fields) {
    fields.Add("_path", &ProcessRunner::_path)
        .Add("_value", &ProcessRunner::_value)
        .Add("_process", &ProcessRunner::_process)
        .Add("_isForward", &ProcessRunner::_isForward)
        .Add("_processCurve", &ProcessRunner::_processCurve)
        .Add("_isManual", &ProcessRunner::_isManual)
        .Add("_isUnscaledTime", &ProcessRunner::_isUnscaledTime);
}

void ProcessRunner::Validate() const {
    if (!_path) throw std::invalid_argument("a runner needs a _path");
    // TimePathRunnerEx divides its step by _value, so 0 would give no finite step and a negative
    // value would turn the runner round.
    if (_value <= 0.0f) throw std::invalid_argument("_value must be above 0");
}

void ProcessRunner::OnFrame() {
    if (!_isManual) Move(_isUnscaledTime ? Time::RealDelta() : Time::Delta());
}
