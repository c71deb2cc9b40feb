#pragma once

#include "engine/scene/Component.h"

// Lays out skill pick-ups when a level opens: a different one at each of its places, drawn from those that the ball
// can still use.
class SkillGenericController : public engine::Component {
public:
    static void Describe(engine::Fields<SkillGenericController>& fields);

    void Init();

private:
    void OnStart() override { StartRoutine(InitOnceThereIsABall()); }
    engine::Routine InitOnceThereIsABall();

    std::vector<engine::Ref<engine::Object>> _skillPosition;
};
