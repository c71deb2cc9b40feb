// Things that circle a centre.
#pragma once

#include "engine/scene/Template.h"

// Sets copies of a prop on a ring and turns the ring. They are a whole number of degrees apart, so a count that does
// not divide 360 leaves a wider gap after the last.
class RotateProp : public engine::Component {
public:
    static void Describe(engine::Fields<RotateProp>& fields);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    engine::Template prop;
    int number = 1;
    float speed = 1.0f;  // hundreds of degrees a second
    float radius = 1.0f;
    bool counterClock = false;
};

// Swings saws round itself, each on a circle and at a pace of its own.
class RotateSawSolid : public engine::Component {
public:
    struct CirclePathSaw {
        static void Describe(engine::Fields<CirclePathSaw>& fields);

        engine::Template sawObject;
        float startDegree = 0.0f;  // clockwise from up, or with counterClock anticlockwise from the right
        float speed = 1.0f;        // radians a second
        float radius = 1.0f;
        bool counterClock = false;
        engine::Vec3 rotateSpeed{};  // the saw's own spin, in degrees a second

        engine::Ref<engine::Object> saw;
    };

    static void Describe(engine::Fields<RotateSawSolid>& fields);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;
    engine::Vec3 PlaceOf(const CirclePathSaw& orbit) const;

    std::vector<CirclePathSaw> CirclePathSawArray;

    float timeRecorder = 0.0f;
};
