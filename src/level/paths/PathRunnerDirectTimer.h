#pragma once

#include "engine/scene/Component.h"

class PathController;

// Takes its object round a path in a set time, easing in and out of every corner. A blade that it carries spins up
// as it gathers speed.
class PathRunnerDirectTimer : public engine::Component {
public:
    static void Describe(engine::Fields<PathRunnerDirectTimer>& fields);

private:
    void Validate() const override;
    void OnStart() override;
    void OnPhysicsStep() override;
    float Ease(float share) const;

    float timer = 2.0f;  // seconds for one lap
    engine::Ref<PathController> _pathController;
    bool counterClock = false;
    float easeAmount = 1.0f;  // 0 is a steady pace
    int fromWaypointIndex = 0;
    engine::Ref<engine::Object> RotateObj;
    int rotateSpeed = -200;  // degrees a second

    std::vector<engine::Vec3> _paths;
    float speed = 0.0f;
    float percentBetweenWaypoints = 0.0f;
};
