/*
 * Casts the ball's circle along the held stick and draws, from the centre of whatever it meets,
 * the way the impact would push. Axis down opens the preview, each value update clears and redraws
 * the line, and axis up erases it. Updates that arrive outside a hold are dropped through _isDown.
 */
#include "battle/skills/role/HitDirectionSkill.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"

using namespace engine;

void HitDirectionSkill::Describe(Fields<HitDirectionSkill>& fields) {
    fields.Inherit<SkillBase>()
        .Add("_moveDirRoot", &HitDirectionSkill::_moveDirRoot)
        .Add("_line", &HitDirectionSkill::_line)
        .Add("_layerMask", &HitDirectionSkill::_layerMask)
        .Add("_distance", &HitDirectionSkill::_distance)
        .Add("_overRange", &HitDirectionSkill::_overRange);
}

void HitDirectionSkill::OnRegist() {
    Handler().onAxisDown.Add(this, &HitDirectionSkill::OnAxisDown);
    Handler().onAxisUp.Add(this, &HitDirectionSkill::OnAxisUp);
    Handler().onAxisValueUpdate.Add(this, &HitDirectionSkill::OnAxisValueUpdate);
}

void HitDirectionSkill::OnAxisDown() {
    _isDown = true;
    _moveDirRoot->SetActive(true);
}

void HitDirectionSkill::OnAxisUp() {
    // Disabling the skill also ends here, so a release without a press must change nothing.
    if (!std::exchange(_isDown, false)) return;
    _line->SetPoints({});
    _moveDirRoot->SetActive(false);
}

void HitDirectionSkill::OnAxisValueUpdate(Vec2 axisValue) {
    if (!_isDown) return;
    _line->SetPoints({});
    const float length = Clamp01((Length(axisValue) - Handler().InputDieZoom()) / _overRange) * _distance;
    if (length <= 0.0f) return;

    const Vec2 direction = Normalized(axisValue);
    const auto hit = Physics::CircleCast(_moveDirRoot->Position2D(), Handler().Radius(), direction, length, _layerMask);
    if (!hit) return;
    const Vec3 struck = ToVec3(hit->object->Position2D(), _moveDirRoot->Position().z);
    // This equals twice the part of the direction along the normal. A head-on hit gives a push of
    // 2, one at 60 degrees off the normal gives 1, and a graze nearly 0.
    const Vec2 push = direction - glm::reflect(direction, hit->normal);
    _line->SetPoints(struck, struck + ToVec3(push * length));
}
