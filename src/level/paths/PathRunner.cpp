/*
 * Hands the points of a path to a tween that moves the object. OnCreate takes the world points
 * once and OnEnable builds each new tween from them, so later changes to the path are not picked
 * up.
 */
#include "level/paths/PathRunner.h"

#include "engine/content/Fields.h"
#include "level/paths/PathController.h"

using namespace engine;

void PathRunner::Describe(Fields<PathRunner>& fields) {
    fields.Add("_pathController", &PathRunner::_pathController)
        .Add("_duration", &PathRunner::_duration)
        .Add("_pathType", &PathRunner::_pathType)
        .Add("_ease", &PathRunner::_ease)
        .Add("_loop", &PathRunner::_loop)
        .Add("_isClosed", &PathRunner::_isClosed)
        .Add("_delay", &PathRunner::_delay)
        .Add("_isIndependentUpdate", &PathRunner::_isIndependentUpdate);
}

void PathRunner::OnCreate() {
    _paths = PathController::RequirePoints(_pathController);
}

void PathRunner::OnEnable() {
    if (_paths.empty()) return;
    Owner().SetPosition(_paths.front());
    // The object already stands on the first point, so the tween gets the rest. A closed path's
    // list ends with its first point again, and the test below keeps that from being added twice.
    std::vector<Vec3> ahead(_paths.begin() + 1, _paths.end());
    if (_isClosed && _paths.back() != _paths.front()) ahead.push_back(_paths.front());
    _tween = tween::Path(Owner(), std::move(ahead), _duration, _pathType)
                 .SetEase(_ease)
                 .SetDelay(_delay)
                 .SetLoops(_loop)
                 .SetClock(_isIndependentUpdate ? Clock::Real : Clock::Game);
}
