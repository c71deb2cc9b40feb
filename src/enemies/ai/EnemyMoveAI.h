#pragma once

#include "engine/scene/Component.h"

class StateController;

// Slides an enemy to one of its waypoints, through whatever is in the way. The state machine says which.
class EnemyMoveAI : public engine::Component {
public:
    static void Describe(engine::Fields<EnemyMoveAI>& fields);

    void HeadFor(int waypoint);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    std::vector<engine::Ref<engine::Object>> target;  // the waypoints, where they are at the start
    int targetNum = 0;
    bool isStopped = false;
    engine::Ref<StateController> EnemyState;  // it moves at this one's chasing speed

    std::vector<engine::Vec3> targetList;
};
