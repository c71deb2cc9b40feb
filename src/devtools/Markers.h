// Components for things that are in a scene only for its designer.
#pragma once

#include "engine/scene/Component.h"

// Removes its object at the end of the scene's first frame.
class OnlyInEditor : public engine::Component {
    void OnCreate() override { Owner().Destroy(); }
};

// Removes its object before anything else can find it.
class DestoryWithoutEditor : public engine::Component {
    void OnCreate() override { Owner().DestroyNow(); }
};

// Removes a camera that was placed to look at a scene which brings its own.
class HideCamera : public engine::Component {
public:
    static void Describe(engine::Fields<HideCamera>& fields);

private:
    void OnCreate() override;

    bool destroy = true;
};

// Shows, as a gizmo, how far a particle effect is meant to reach.
class particleSize : public engine::Component {
public:
    static void Describe(engine::Fields<particleSize>& fields);

private:
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    float hitRange = 0.5f;
    bool drawGizmos = false;
};
