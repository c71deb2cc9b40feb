/*
 * Changes the ball's speed through the bonus fields of its RoleInfo. SpeedUp adds its value on
 * registering and takes the same value off on removal. The sprints write a full bonus for the
 * current frame when their event comes, then start a timer from which OnFrame renews a linearly
 * shrinking bonus.
 */
#include "battle/skills/role/MotionSkills.h"

#include "battle/player/RoleInfo.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kSprintShare = 1.25f;  // of the ball's top speed

}  // namespace

void SpeedUp::Describe(Fields<SpeedUp>& fields) {
    fields.Inherit<SkillBase>().Add("speedUpValue", &SpeedUp::speedUpValue);
}

void SpeedUp::AddSpeed(float speed) const {
    Handler().Info().MoveSpeedAppend += speed;
    Handler().Info().MaxMoveSpeedAppend += speed;
}

void SprintSkill::Describe(Fields<SprintSkill>& fields) {
    fields.Inherit<SkillBase>().Add("fadeSeconds", &SprintSkill::fadeSeconds);
}

float SprintSkill::FullBonus() const {
    return Handler().Info().MaxMoveSpeed() * kSprintShare;
}

void SprintSkill::BeginFade() {
    _secondsLeft = fadeSeconds;
    onUse();
}

void SprintSkill::OnFrame() {
    _secondsLeft -= Time::Delta();
    // With fadeSeconds at zero this returns before the division below.
    if (_secondsLeft <= 0.0f) return;
    float& bonus = Handler().Info().MoveSpeedAppendFrame;
    // Taking the larger value keeps fading sprints from adding up. With a full bonus of 10 and
    // half the time left, the frame gets at least 5.
    bonus = std::max(bonus, FullBonus() * _secondsLeft / fadeSeconds);
}

void OnMoveSprint::OnRegist() {
    Handler().onInputDirectChanged.Add(this, &OnMoveSprint::OnSteered);
}

void OnMoveSprint::OnSteered(Vec2, Vec2) {
    Handler().Info().MoveSpeedAppendFrame += FullBonus();
    BeginFade();
}

void HitWallSprint::OnRegist() {
    App::Event().Add(EventNames::Player::HitCollisionWall, this, &HitWallSprint::OnHitWall);
}

void HitWallSprint::OnHitWall(const Collision&) {
    Handler().Info().MoveSpeedAppendFrame = FullBonus();
    BeginFade();
}
