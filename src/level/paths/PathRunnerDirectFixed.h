#pragma once

#include "engine/scene/Component.h"

class PathController;

// Takes its object along a path at a steady speed without pausing at the corners, so several on one path keep their
// spacing for good.
class PathRunnerDirectFixed : public engine::Component {
public:
    static void Describe(engine::Fields<PathRunnerDirectFixed>& fields);

private:
    void Validate() const override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void ChooseNextNode();

    engine::Ref<PathController> _paths;
    float _speed = 2.5f;
    int _startIndex = 0;  // the point it heads for first
    bool _back = false;
    bool _isLoop = false;

    std::vector<engine::Vec3> _nodes;
    int _currentIndex = 0;
};
