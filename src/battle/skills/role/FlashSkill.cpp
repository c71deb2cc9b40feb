/*
 * Lets the ball jump to an aimed spot when the stick is released. While the stick is held, each
 * frame works out the target and moves the ring there; on release, Blink damages what it meets on
 * the way and moves the ball. _canFlash and _targetWorldPosition carry the aim from one frame to
 * the next. The skill also keeps its damage layers out of the aim preview's mask as previews come
 * and go.
 */
#include "battle/skills/role/FlashSkill.h"

#include "battle/BattleManager.h"
#include "battle/player/RoleInfo.h"
#include "battle/skills/MovingDirectionSkill.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "framework/App.h"
#include "framework/combat/ICombatController.h"
#include "framework/input/InputManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/tools/Checker.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr const char* kAimPreview = "MovingDirection";
constexpr int kBlinkDamage = 100;

}  // namespace

void FlashSkill::Describe(Fields<FlashSkill>& fields) {
    fields.Inherit<SkillBase>()
        .Add("_startValue", &FlashSkill::_startValue)
        .Add("_endValue", &FlashSkill::_endValue)
        .Add("_distance", &FlashSkill::_distance)
        .Add("_blockLayer", &FlashSkill::_blockLayer)
        .Add("_damageLayer", &FlashSkill::_damageLayer)
        .Add("_ring", &FlashSkill::_ring);
}

void FlashSkill::OnRegist() {
    // Reach measures the tilt between these two values, so the span must be above zero.
    Tool::Checker::IsTrue(_startValue < _endValue, "_startValue 必须小于 _endValue");
    Handler().onAddSkill.Add(this, &FlashSkill::OnAddSkill);
    Handler().onRemoveSkill.Add(this, &FlashSkill::OnRemoveSkill);
    // The hook tells only of later arrivals, so a preview that the ball already holds is handled
    // here.
    if (Handler().Info().ExistSkill(kAimPreview)) OnAddSkill(kAimPreview, *Handler().GetSkill(kAimPreview));
}

// What the blink cuts through is no obstacle to the aim preview.
void FlashSkill::OnAddSkill(const std::string&, SkillBase& skill) {
    if (const auto preview = skill.GetComponent<MovingDirectionSkill>())
        preview->SetHitLayer(preview->HitLayer() & ~_damageLayer);
}

// A preview that leaves hands the layers back.
void FlashSkill::OnRemoveSkill(const std::string&, SkillBase& skill) {
    if (const auto preview = skill.GetComponent<MovingDirectionSkill>())
        preview->SetHitLayer(preview->HitLayer() | _damageLayer);
}

void FlashSkill::OnEnable() {
    _ring->SetActive(false);
    // Drops an aim left from before the skill was disabled, so that a release cannot use its old
    // target.
    _canFlash = false;
}

void FlashSkill::OnFrame() {
    InputManager& input = App::Input();
    if (input.GetAxisDown()) {
        _ring->SetActive(true);
        _canFlash = false;
    }
    // Handled before Aim, so the blink uses the target of an earlier frame and not the stick's
    // value on the frame of release.
    if (input.GetAxisUp()) {
        _ring->SetActive(false);
        if (_canFlash) Blink();
    }
    if (input.GetAxisPress()) Aim(input.GetAxis());
}

void FlashSkill::Aim(Vec2 stick) {
    const float tilt = std::min(Length(stick), _endValue);
    // A tilt at or below _startValue puts the ring back on the ball, and letting go there cancels
    // the blink.
    _canFlash = tilt > _startValue;
    _targetWorldPosition = Owner().Position2D();
    if (_canFlash) _targetWorldPosition += Normalized(stick) * Reach(stick, tilt);
    _ring->SetPosition2D(_targetWorldPosition);
}

float FlashSkill::Reach(Vec2 direction, float tilt) const {
    const float length = _distance * InverseLerp(_startValue, _endValue, tilt);
    const auto block = Physics::CircleCast(Owner().Position2D(), Handler().Radius(), direction, length, _blockLayer);
    // With start 0.2, end 1 and distance 5, a tilt of 0.6 gives a length of 2.5 and, scaled by
    // 0.6, a reach of 1.5. An obstacle at 1 cuts that to 0.6. The factor is at most 1, as Aim caps
    // the tilt, so the target does not pass the obstacle.
    return (block ? block->distance : length) * tilt / _endValue;
}

void FlashSkill::Blink() {
    App::Resource().Create("Particle", "FlashSkillParticle", Owner().Position());
    // During a rebound the ball still blinks, but deals no damage.
    if (!App::Battle().IsRebound()) {
        const Vec2 way = _targetWorldPosition - Owner().Position2D();
        // Swept with the ball's radius from where it still stands, so this must come before
        // SetPosition. The cast yields one hit, so a blink damages one victim at most.
        const auto hit = Physics::CircleCast(Owner().Position2D(), Handler().Radius(), way, Length(way), _damageLayer);
        if (const auto victim = hit ? hit->object->GetComponent<ICombatController>() : nullptr)
            victim->Damage(kBlinkDamage, Data::DamageType::Hit);
    }
    Handler().SetPosition(_targetWorldPosition);
    onUse();
}
