#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// A star of spiked rollers that turns about its hub. It builds its arms from short elements, and each element spins
// about its arm as fast as if it rolled over the floor.
class LuckerRoller : public engine::Component {
public:
    static void Describe(engine::Fields<LuckerRoller>& fields);

    // Puts `component` on the arm `parent`. Placement 1 is the place of element `num`, whose half length is `length`;
    // -1 is the innermost place, and any other the hub.
    static void PlaceComponent(engine::Object& component, engine::Object& parent, float length, int placement, int num);

private:
    struct RollerObject {
        engine::Ref<engine::Object> rollerObject;
        float rollerObjectRadius = 0.0f;  // from the hub
    };

    struct RollerGrp {
        engine::Ref<engine::Object> grpObject;
        std::vector<RollerObject> luckerRollerComponent;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    RollerGrp BuildArm(int index) const;
    RollerObject BuildElement(engine::Object& arm, int index) const;

    // An arm's inner end, its middle and its outer end.
    engine::Template LeftElement;
    engine::Template MidElement;
    engine::Template RightElement;
    engine::Template LeftCollider;
    engine::Template MidCollider;
    engine::Template RightCollider;
    engine::Template rollerGroup;
    int divideGrp = 3;                                 // arms
    int divideLength = 5;                              // elements of each
    int divideLengthStart = 0;                         // how many of those are left out at the hub
    engine::Vec3 rotateGroupSpeed{0.0f, 0.0f, 75.0f};  // degrees a second
    float rotateSingleSpeed = 450.0f;                  // an element's, for each unit from the hub
    bool counterClock = false;

    std::vector<RollerGrp> rollerGroupComponent;
};
