#pragma once

#include "battle/skills/SkillBase.h"
#include "engine/scene/Layers.h"

namespace engine {
class LineRenderer;
}

// While the stick is held, draws the line of impact from whatever the ball is about to strike, as in billiards: the
// squarer the hit, the longer the line.
class HitDirectionSkill : public SkillBase {
public:
    static void Describe(engine::Fields<HitDirectionSkill>& fields);

protected:
    void OnRegist() override;

private:
    void OnDisable() override { OnAxisUp(); }

    void OnAxisDown();
    void OnAxisUp();
    void OnAxisValueUpdate(engine::Vec2 axisValue);

    engine::Ref<engine::Object> _moveDirRoot;
    engine::Ref<engine::LineRenderer> _line;
    engine::LayerMask _layerMask;
    float _distance = 4.0f;
    float _overRange = 0.1f;  // the stick's travel beyond the dead zone in which the preview grows to full length

    bool _isDown = false;
};
