#pragma once

#include "level/paths/ProcessRunner.h"

// Runs its object along a path for ever, to and fro or round and round, at a pace that a curve may vary.
class PathRunnerEx : public ProcessRunner {
public:
    enum class MoveMode { PingPong, Loop };
    // Whether _value is the seconds of one pass, or units a second.
    enum class CalcMode { Time, Speed };

    static void Describe(engine::Fields<PathRunnerEx>& fields);

    // Of the last step. The speed is negative on the way back.
    float speed() const { return _speed; }
    engine::Vec2 velocity() const { return _velocity; }
    engine::Vec2 direction() const;
    // Where it will head after the next corner.
    engine::Vec2 nextDirection() const;

private:
    void Move(float seconds) override;
    // Brings a place that has left [0, span] back, and turns round if the mode says so.
    float Fold(float place, float span);

    MoveMode _moveMode = MoveMode::PingPong;
    CalcMode _calcMode = CalcMode::Time;

    float _speed = 0.0f;
    engine::Vec2 _velocity{};
};
