/*
 * Moves an object from corner to corner, either at a speed or with one tween for each segment, and
 * may turn it and pause it there. OnFrame drives the movement, and both ways end in ReachCorner,
 * which chooses the next point. deltaTime is the time still to be spent; below 0 it is a debt, and
 * no new movement starts.
 */
#include "level/paths/PathRunnerRound.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "level/paths/PathController.h"
#include "level/paths/Waypoints.h"

using namespace engine;

void PathRunnerRound::Describe(Fields<PathRunnerRound>& fields) {
    fields.Add("_pathController", &PathRunnerRound::_pathController)
        .Add("isClosed", &PathRunnerRound::isClosed)
        .Add("looper", &PathRunnerRound::looper)
        .Add("counterClock", &PathRunnerRound::counterClock)
        .Add("pathStartId", &PathRunnerRound::pathStartId)
        .Add("isMoveUseTime", &PathRunnerRound::isMoveUseTime)
        .Add("moveSpeedOrTime", &PathRunnerRound::moveSpeedOrTime)
        .Add("isHalfway", &PathRunnerRound::isHalfway)
        .Add("isRotatePointPause", &PathRunnerRound::isRotatePointPause)
        .Add("rotatePointPauseTime", &PathRunnerRound::rotatePointPauseTime)
        .Add("isRotate", &PathRunnerRound::isRotate)
        .Add("RotatePause", &PathRunnerRound::RotatePause)
        .Add("Rotatespeed_Time", &PathRunnerRound::Rotatespeed_Time)
        .Add("isClockwise", &PathRunnerRound::isClockwise);
}

void PathRunnerRound::OnStart() {
    _paths = PathController::RequirePoints(_pathController);
    // A closed path's list ends with its first point again. Dropping it leaves the wrap from last
    // to first as a real segment.
    if (isClosed) _paths.pop_back();
    if (counterClock) std::ranges::reverse(_paths);
    destnationNum = pathStartId % _paths.size();
    oldangle = FacingAngle();
}

void PathRunnerRound::OnFrame() {
    deltaTime += Time::Delta();
    if (_paths.empty() || deltaTime <= 0.0f || currentStatus == moveStatus::rotate) return;
    // Taken before the moveOver test, so time that passes during a timed move is dropped instead
    // of piling up.
    const float seconds = std::exchange(deltaTime, 0.0f);
    if (!moveOver) return;

    if (isMoveUseTime) {
        StartTimedMove();
    } else if (StepTowards(Owner(), _paths[destnationNum], moveSpeedOrTime * seconds)) {
        ReachCorner();
    }
}

void PathRunnerRound::StartTimedMove() {
    moveOver = false;
    const Vec3 goal = _paths[destnationNum];
    const float segment = Distance(_paths[PreviousPoint()], goal);
    float seconds = moveSpeedOrTime;
    // isHalfway counts once, for a start between two points: with 4 of 10 units left, 2 seconds
    // become 0.8.
    if (std::exchange(isHalfway, false) && segment > 0.0f) seconds *= Distance(Owner().Position(), goal) / segment;
    tween::Move(Owner(), goal, seconds)
        .SetEase(Ease::Linear)
        .SetClock(Clock::Game)
        .OnComplete({this, &PathRunnerRound::ReachCorner});
}

void PathRunnerRound::ReachCorner() {
    destnationNum = (destnationNum + 1) % _paths.size();
    if (destnationNum == 0 && !looper) {
        std::ranges::reverse(_paths);
        isReverse = !isReverse;
    }
    if (isRotate) {
        // Puts the clock into debt for the length of the turn: 0.02 - 0.5 = -0.48, which later
        // frames must make up before OnFrame moves the object.
        deltaTime += Time::Delta() - Rotatespeed_Time;
        TurnForNextSegment();
    }

    if (!isRotatePointPause) return OnRested();
    // Tweens run after the frame callbacks, so this one also undoes the steps of a runner that goes by speed.
    tween::Move(Owner(), Owner().Position(), rotatePointPauseTime)
        .SetClock(Clock::Game)
        .OnComplete({this, &PathRunnerRound::OnRested});
}

void PathRunnerRound::TurnForNextSegment() {
    // The braces make minmax return copies. With two plain arguments it would return references,
    // one of them to a temporary.
    const auto [first, last] = std::minmax({PreviousPoint(), destnationNum});
    const bool joinsTheEnds = first == 0 && last == _paths.size() - 1;
    // The ends of an open path are not joined. This pair comes up after a reversal, when the
    // target is the point the object stands on, so there is no direction to turn to.
    if (first == last || (joinsTheEnds && !isClosed)) return OnTurned();

    // Finishes the last turn at once, in case its tween is still running, so the new one starts
    // from the right angle.
    Owner().SetRotation(TurnZ(oldangle));
    oldangle = FacingAngle();
    if (RotatePause) currentStatus = moveStatus::rotate;
    _turnTween.Kill();
    _turnTween = tween::Rotate(Owner(), kForward * oldangle, Rotatespeed_Time)
                     .SetClock(Clock::Game)
                     .OnComplete({this, &PathRunnerRound::OnTurned});
}

std::size_t PathRunnerRound::PreviousPoint() const {
    // The numbers are unsigned, so the size is added before 1 is taken away.
    return (destnationNum + _paths.size() - 1) % _paths.size();
}

float PathRunnerRound::FacingAngle() const {
    const Vec2 way = ToVec2(_paths[destnationNum] - _paths[PreviousPoint()]);
    // On the way back both the direction and the side flip, so the facing is kept: clockwise and
    // upwards gives 0 - 90 = -90, and back down gives 180 + 90 = 270, the same angle.
    return SignedAngle(ToVec2(kUp), way) + (isClockwise == isReverse ? 90.0f : -90.0f);
}
