/*
 * Moves the object round its points segment by segment, counting a linear share of the segment and
 * letting Ease turn that into a place. OnStart works out the average speed from the length of the
 * lap, and OnPhysicsStep advances the share. With no path, _paths stays empty and the object is
 * not moved.
 */
#include "level/paths/PathRunnerDirectTimer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "level/paths/PathController.h"
#include "level/rotators/AutoRotate.h"

using namespace engine;

namespace {

constexpr float kExtraSpin = 4.0f;  // times rotateSpeed, for each whole segment between it and the nearer corner

}  // namespace

void PathRunnerDirectTimer::Describe(Fields<PathRunnerDirectTimer>& fields) {
    fields.Add("timer", &PathRunnerDirectTimer::timer)
        .Add("_pathController", &PathRunnerDirectTimer::_pathController)
        .Add("counterClock", &PathRunnerDirectTimer::counterClock)
        .Add("easeAmount", &PathRunnerDirectTimer::easeAmount)
        .Add("fromWaypointIndex", &PathRunnerDirectTimer::fromWaypointIndex)
        .Add("RotateObj", &PathRunnerDirectTimer::RotateObj)
        .Add("rotateSpeed", &PathRunnerDirectTimer::rotateSpeed);
}

void PathRunnerDirectTimer::Validate() const {
    if (timer <= 0.0f || easeAmount < 0.0f) throw std::invalid_argument("timer must be above 0, easeAmount not below");
}

void PathRunnerDirectTimer::OnStart() {
    if (!_pathController) return Log::Error("{}", PathController::kMissing);
    _paths = _pathController->GetWorldPaths();
    if (counterClock) std::ranges::reverse(_paths);

    // The stretch from the last point to the first counts too, since the runner goes along it. A
    // closed path's list repeats its first point, which adds 0. A lap of 12 units in 2 seconds
    // gives a speed of 6.
    float lap = 0.0f;
    for (std::size_t i = 0; i < _paths.size(); ++i) lap += Distance(_paths[i], _paths[(i + 1) % _paths.size()]);
    speed = lap / timer;

    if (const Ref<AutoRotate> spin = RotateObj ? RotateObj->GetComponent<AutoRotate>() : nullptr)
        spin->speed.z = static_cast<float>(rotateSpeed);
}

void PathRunnerDirectTimer::OnPhysicsStep() {
    if (_paths.empty()) return;
    const Vec3 from = _paths[fromWaypointIndex % _paths.size()];
    const Vec3 to = _paths[(fromWaypointIndex + 1) % _paths.size()];
    const float length = Distance(from, to);
    // Equal neighbours have length 0 and are passed in one step, without dividing by it.
    percentBetweenWaypoints = length > 0.0f ? Clamp01(percentBetweenWaypoints + Time::Delta() * speed / length) : 1.0f;

    const float eased = Ease(percentBetweenWaypoints);
    if (RotateObj) {
        // Rises towards the middle of a segment and falls again after it: 0.3 stays 0.3, and 0.7
        // gives 0.5 - 0.2 = 0.3.
        const float boost = eased <= 0.5f ? eased : 0.5f - std::fmod(eased, 0.5f);
        RotateObj->Rotate(kForward * (boost * kExtraSpin * Time::Delta() * static_cast<float>(rotateSpeed)));
    }
    Owner().SetPosition2D(ToVec2(Lerp(from, to, eased)));

    if (percentBetweenWaypoints >= 1.0f) {
        ++fromWaypointIndex;
        percentBetweenWaypoints = 0.0f;
    }
}

// An S-curve through 0, 0.5 and 1. With easeAmount 1, a share of 0.25 gives 0.0625 / (0.0625 +
// 0.5625) = 0.1. The divisor stays above 0 because share and 1 - share cannot both be 0.
float PathRunnerDirectTimer::Ease(float share) const {
    const float done = std::pow(share, easeAmount + 1.0f);
    return done / (done + std::pow(1.0f - share, easeAmount + 1.0f));
}
