#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class PathController;

// Glides its object along a path, straight or in a smooth curve, from the first point each time it is switched on.
// By default it pays no heed to bullet time.
class PathRunner : public engine::Component {
public:
    static void Describe(engine::Fields<PathRunner>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _tween.Complete(); }

    engine::Ref<PathController> _pathController;
    float _duration = 5.0f;  // seconds for one pass
    engine::tween::PathShape _pathType = engine::tween::PathShape::Straight;
    engine::Curve _ease = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int _loop = engine::Tween::kForever;
    bool _isClosed = true;
    float _delay = 0.0f;
    bool _isIndependentUpdate = true;

    std::vector<engine::Vec3> _paths;
    engine::Tween _tween;
};
