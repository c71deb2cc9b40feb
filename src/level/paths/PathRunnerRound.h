#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class PathController;

// Takes its object from point to point of a path, and can stop at the corners and turn it to face across its way, as
// something that patrols a wall does.
class PathRunnerRound : public engine::Component {
public:
    enum class moveStatus { move, rotate };

    static void Describe(engine::Fields<PathRunnerRound>& fields);

private:
    void OnStart() override;
    void OnFrame() override;

    void StartTimedMove();
    void ReachCorner();
    void TurnForNextSegment();
    void OnTurned() { currentStatus = moveStatus::move; }
    void OnRested() { moveOver = true; }
    std::size_t PreviousPoint() const;
    float FacingAngle() const;

    engine::Ref<PathController> _pathController;
    bool isClosed = true;  // as the path is
    bool looper = false;
    bool counterClock = false;
    int pathStartId = 0;  // the point it heads for first
    // With isMoveUseTime every segment takes moveSpeedOrTime seconds; without, that is its speed.
    bool isMoveUseTime = false;
    float moveSpeedOrTime = 2.5f;
    bool isHalfway = false;  // it starts part of the way along a segment, and takes that share of the time
    bool isRotatePointPause = false;
    float rotatePointPauseTime = 0.0f;
    bool isRotate = false;
    bool RotatePause = false;  // it waits for each turn to end
    float Rotatespeed_Time = 0.3f;
    bool isClockwise = false;  // it faces right of its way, not left

    std::vector<engine::Vec3> _paths;
    std::size_t destnationNum = 0;
    moveStatus currentStatus = moveStatus::move;
    float deltaTime = 0.0f;  // seconds it has yet to move for; below 0 while it stands at a corner
    bool moveOver = true;
    bool isReverse = false;
    float oldangle = 0.0f;
    engine::Tween _turnTween;
};
