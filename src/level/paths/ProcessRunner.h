#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class PathController;

// Base of the runners that keep their place on a path as a process, a share of its length, and move once a frame.
class ProcessRunner : public engine::Component {
public:
    static void Describe(engine::Fields<ProcessRunner>& fields);

    float process() const { return _process; }
    // The factor on its pace at this place.
    float curveValue() const { return _processCurve.Evaluate(_process); }
    // A manual runner does not move itself.
    void SetManual(bool isManual) { _isManual = isManual; }

protected:
    engine::Ref<PathController> _path;
    float _value = 1.0f;  // seconds for one pass, unless the runner says otherwise
    float _process = 0.0f;
    bool _isForward = true;

private:
    void Validate() const override;
    void OnFrame() final;
    virtual void Move(float seconds) = 0;

    engine::Curve _processCurve = engine::Curve::Constant(1.0f);
    bool _isManual = false;
    bool _isUnscaledTime = false;
};
