#pragma once

#include "engine/scene/Component.h"

// One of a flock that chases the object named "Target": it keeps its distance from the others, flies the way they do,
// and stays with them. Whatever has a 3D collider counts as one of them.
class testcrowd : public engine::Component {
public:
    static void Describe(engine::Fields<testcrowd>& fields);

private:
    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CalcForce();
    engine::Vec3 Separation() const;
    engine::Vec3 AlignmentAndCohesion() const;
    std::vector<engine::Ref<engine::Object>> Neighbours(float distance) const;

    float speed = 3.0f;  // how hard it turns towards the target
    float m = 1.0f;      // mass
    engine::Vec3 velocity = engine::kForward;
    float separationWeight = 1.0f;
    float alignmentWeight = 1.0f;
    float cohesionWeight = 1.0f;
    float checkInterval = 0.2f;  // seconds
    float separationDistance = 3.0f;
    float alignmentDistance = 6.0f;

    engine::Ref<engine::Object> Target;
    engine::Vec3 sumForce{};
};
