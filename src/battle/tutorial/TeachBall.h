#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

class PathRunnerEx;

// The ghost ball that shows a new player how it is done. It rolls along a path, and wherever the path slows it down
// it acts out bullet time: a ring, and an aim line that swings onto the way it will go next.
class TeachBall : public engine::Component {
public:
    static void Describe(engine::Fields<TeachBall>& fields);

    void StartAim();
    void StopAim();

private:
    void OnFrame() override;

    void Roll();
    void DrawAim();

    engine::Ref<PathRunnerEx> _runner;
    std::vector<engine::Ref<engine::Object>> _rotates;  // the parts that roll
    float _ballRpm = 0.03f;                             // turns for each unit travelled
    float _aimTime = 0.3f;                              // real seconds for the line to grow
    float _aimAngle = 30.0f;                            // degrees off its goal at which the line starts
    float _aimLength = 3.0f;
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::ParticleSystem> _particle;

    bool _aiming = false;
    float _aimTimer = 0.0f;
};
