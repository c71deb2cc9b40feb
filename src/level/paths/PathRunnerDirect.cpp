/*
 * Moves the object towards one point at a time and picks the next when StepTowards reports
 * arrival, reversing its own copy of the points at the end of a to-and-fro run.
 */
#include "level/paths/PathRunnerDirect.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "level/paths/PathController.h"
#include "level/paths/Waypoints.h"

using namespace engine;

void PathRunnerDirect::Describe(Fields<PathRunnerDirect>& fields) {
    fields.Add("moveSpeed", &PathRunnerDirect::moveSpeed)
        .Add("_pathController", &PathRunnerDirect::_pathController)
        .Add("looper", &PathRunnerDirect::looper)
        .Add("counterClock", &PathRunnerDirect::counterClock)
        .Add("pathStartId", &PathRunnerDirect::pathStartId);
}

void PathRunnerDirect::OnStart() {
    _paths = PathController::RequirePoints(_pathController);
    if (counterClock) std::ranges::reverse(_paths);
    destnationNum = pathStartId;
}

void PathRunnerDirect::OnPhysicsStep() {
    if (_paths.empty()) return;
    // Wraps a number that has run past the last point. Of 4 points, arriving at 3 gives 4 and, to
    // and fro, a reversal; 0 is then the point it stands on.
    destnationNum %= _paths.size();
    if (!StepTowards(Owner(), _paths[destnationNum], moveSpeed * Time::Delta())) return;
    if (++destnationNum == _paths.size() && !looper) std::ranges::reverse(_paths);
}
