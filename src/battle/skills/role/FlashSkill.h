#pragma once

#include "battle/skills/SkillBase.h"
#include "engine/scene/Layers.h"

// The blink. While the stick is held a marker shows where the ball will land; letting go puts it there at once and
// kills the first enemy on the way. It reads the stick itself, so it works whenever the stick does.
class FlashSkill : public SkillBase {
public:
    static void Describe(engine::Fields<FlashSkill>& fields);

private:
    void OnRegist() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnAddSkill(const std::string& skillName, SkillBase& skill);
    void OnRemoveSkill(const std::string& skillName, SkillBase& skill);

    void Aim(engine::Vec2 stick);
    float Reach(engine::Vec2 direction, float tilt) const;
    void Blink();

    float _startValue = 0.2f;  // the stick's travel up to which no blink is aimed
    float _endValue = 1.0f;    // and that of the full blink
    float _distance = 2.0f;
    engine::LayerMask _blockLayer;
    engine::LayerMask _damageLayer;
    engine::Ref<engine::Object> _ring;  // the marker

    bool _canFlash = false;
    engine::Vec2 _targetWorldPosition{};
};
