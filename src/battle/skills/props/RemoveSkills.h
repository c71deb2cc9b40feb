#pragma once

#include "engine/scene/Component.h"

class ISkillHandler;

// A zone in which the ball has to do without one of its skills. It gives back only what it has taken, also when the
// level ends with the ball inside.
class RemoveSkills : public engine::Component {
public:
    static void Describe(engine::Fields<RemoveSkills>& fields);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    void GiveBack();

    std::string skillName;

    engine::Ref<ISkillHandler> _takenFrom;
};
