// Things that the player collects for the ball.
#pragma once

#include "engine/scene/Component.h"

// A skill that lies in the level. The ball keeps it until the big level ends or the player changes balls.
class SkillPickUpTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<SkillPickUpTrigger>& fields);

    const std::string& SkillName() const { return _skillName; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::string _skillName;
    bool isPickDestroy = true;
};

// Refills the power that steering spends.
class PowerBuff : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
