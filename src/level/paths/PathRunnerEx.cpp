/*
 * Turns elapsed seconds into a new process along the path, folds it back at the ends and sets the
 * object there. Move also stores the speed and velocity of the step, while direction and
 * nextDirection ask the path about the present process.
 */
#include "level/paths/PathRunnerEx.h"

#include "engine/content/Fields.h"
#include "level/paths/PathController.h"

using namespace engine;

namespace {

// A path takes process 1 for its first point, where a runner at the far end must not be shown.
constexpr float kFarEnd = 0.999999f;

}  // namespace

void PathRunnerEx::Describe(Fields<PathRunnerEx>& fields) {
    fields.Inherit<ProcessRunner>()
        .Add("_moveMode", &PathRunnerEx::_moveMode)
        .Add("_calcMode", &PathRunnerEx::_calcMode);
}

Vec2 PathRunnerEx::direction() const {
    return ToVec2(_path->GetDirection(_process, _isForward));
}

Vec2 PathRunnerEx::nextDirection() const {
    return ToVec2(_path->GetNextDirection(_process, _isForward, _moveMode == MoveMode::Loop));
}

void PathRunnerEx::Move(float seconds) {
    const float length = _path->pathLength();
    const float signedSeconds = _isForward ? seconds : -seconds;
    float step = 0.0f;
    if (_calcMode == CalcMode::Speed) {
        step = _value * signedSeconds * curveValue();
        _process = Fold(_process * length + step, length) / length;
    } else {
        // Here the fold works in seconds. With _value 4 and process 0.5, 0.1 seconds lead from 2
        // to 2.1, so goal is 0.525, and the curve then scales the way to it.
        const float goal = Fold(_process * _value + signedSeconds, _value) / _value;
        step = (goal - _process) * length * curveValue();
        _process += step / length;
    }

    const Vec3 position = _path->GetWorldPointFromProcess(std::min(_process, kFarEnd));
    _speed = seconds > 0.0f ? step / seconds : 0.0f;
    // Needs the old position, so it comes before SetPosition.
    _velocity = ToVec2(Normalized(position - Owner().Position())) * std::abs(_speed);
    Owner().SetPosition(position);
}

float PathRunnerEx::Fold(float place, float span) {
    if (_moveMode == MoveMode::Loop) return Repeat(place, span);
    if (place >= 0.0f && place <= span) return place;
    _isForward = !_isForward;
    // With a span of 10, 10.4 comes back as 9.6 and -0.3 as 0.3.
    return place < 0.0f ? -place : span - std::fmod(place, span);
}
