#pragma once

#include "engine/scene/Component.h"

class PathController;

// Takes its object from point to point of a path at a steady speed, to and fro or round and round.
class PathRunnerDirect : public engine::Component {
public:
    static void Describe(engine::Fields<PathRunnerDirect>& fields);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float moveSpeed = 2.5f;
    engine::Ref<PathController> _pathController;
    bool looper = false;
    bool counterClock = false;
    int pathStartId = 0;  // the point it heads for first

    std::vector<engine::Vec3> _paths;
    std::size_t destnationNum = 0;
};
