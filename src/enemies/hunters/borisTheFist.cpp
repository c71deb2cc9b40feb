/*
 * Runs a hunter in rounds: it closes in, attacks once within range, and rests before the next
 * round. Hunt starts the leap, and RunJump carries it through crouch, flight and landing. An
 * attack that ends sets CD, which stops hunting and attacking until coolDown clears it.
 * skillPlayed stays set from the start of an attack to the end of the rest, so a round has one
 * attack.
 */
#include "enemies/hunters/borisTheFist.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kShortestRangeShare = 0.85f;
// The 4 is made of two halves: the halved gravity, and the half in the formula for a throw.
constexpr float kHalfGravity = 9.81f / 4.0f;  // it falls half as fast as a stone
constexpr float kHover = 0.5f;
constexpr float kCrouchTurnFactor = 2.0f;
constexpr float kBurstTurnFactor = 4.0f;

}  // namespace

void borisTheFist::Describe(Fields<borisTheFist>& fields) {
    fields.Inherit<baseEnemy>()
        .Add("CDTime", &borisTheFist::CDTime)
        .Add("skillZeroCharge", &borisTheFist::skillZeroCharge)
        .Add("skillZeroInAirTime", &borisTheFist::skillZeroInAirTime)
        .Add("skillZeroPhy2Ani", &borisTheFist::skillZeroPhy2Ani)
        .Add("skillZeroJumpHeight", &borisTheFist::skillZeroJumpHeight)
        .Add("skillZeroAnimCur", &borisTheFist::skillZeroAnimCur)
        .Add("skillZeroDamageArea", &borisTheFist::skillZeroDamageArea)
        .Add("landingMarker", &borisTheFist::landingMarker)
        .Add("skillOneShotInterval", &borisTheFist::skillOneShotInterval)
        .Add("skillOneShotBulletsNum", &borisTheFist::skillOneShotBulletsNum)
        .Add("skillOneBulletPfb", &borisTheFist::skillOneBulletPfb)
        .Add("drawSkillZero", &borisTheFist::drawSkillZero)
        .Add("drawSkillOne", &borisTheFist::drawSkillOne)
        .Add("onCrouch", &borisTheFist::onCrouch)
        .Add("onLeap", &borisTheFist::onLeap)
        .Add("onLand", &borisTheFist::onLand)
        .Add("onRested", &borisTheFist::onRested);
}

void borisTheFist::PickRange() {
    // With a chargeArea of 8 it attacks from somewhere between 6.8 and 8, drawn anew after each
    // rest.
    rand = Random::Game().Range(kShortestRangeShare, 1.0f);
}

void borisTheFist::OnFrame() {
    baseEnemy::OnFrame();
    // Frames without time are skipped. RunJump knows its first moment in the air by a clock at
    // exactly 0, and would otherwise announce the leap again.
    if (!target || Time::Delta() <= 0.0f) return;

    if (!CD) {
        Hunt();
        if (skillZeroPlay) RunJump();
        RunBurst();
    }
    // CD is read again because the attack may have ended just above, in which case the rest begins
    // in this same frame.
    if (CD && !coolDown(CDTime)) {
        skillPlayed = false;
        PickRange();
        onRested();
    }
}

void borisTheFist::Hunt() {
    const float distance = calculateDist();
    const float attackRange = chargeArea * rand;
    // It keeps closing in on a player out of reach, in the middle of a leap too.
    if (distance > attackRange && distance < triggerArea) moveToPlayer(Step::Forward);
    if (distance < attackRange && !skillPlayed) playSkill(Skill::Jump);
}

void borisTheFist::playSkill(Skill skill) {
    skillPlayed = true;
    switch (skill) {
        case Skill::Jump:
            skillZeroPlay = true;
            // The place is fixed now, so a player who moves during the crouch can get away from
            // it.
            skillZeroTempPos = target->Position();
            skillZeroChargeTimeRecorder = skillZeroTimeRecorder = 0.0f;
            // Covers the distance in just the time in the air: 6 units in 1.5 seconds give a speed
            // of 4. That time must be above 0.
            _jumpVelocity = (ToVec2(skillZeroTempPos) - Owner().Position2D()) / skillZeroInAirTime;
            onCrouch();
            break;
        case Skill::Burst:
            skillOnePlay = drawSkillOne = true;
            skillOnePlayTimeRecorder = 0.0f;
            break;
        case Skill::Nothing: Log::Info("2"); break;
    }
}

void borisTheFist::RunJump() {
    if (skillZeroChargeTimeRecorder < skillZeroCharge) {
        skillZeroChargeTimeRecorder += Time::Delta();
        rotToPlayer(skillZeroTempPos, kCrouchTurnFactor * rotSpeed);
    } else {
        if (skillZeroTimeRecorder == 0.0f) onLeap();
        skillZeroTimeRecorder += Time::Delta();
        Body().SetVelocity(_jumpVelocity);
        // Height is negative z, towards the camera. The place in the plane is left to the body's
        // velocity.
        Owner().SetPosition(ToVec3(Owner().Position2D(), -JumpHeight()));
        rotToPlayer(skillZeroTempPos, rotSpeed);
    }
    // Flattened to the play plane, and placed during the crouch already, which shows the landing
    // spot before the leap.
    if (landingMarker) landingMarker->SetPosition(ToVec3(ToVec2(skillZeroTempPos)));

    // The flight clock is still 0 during the crouch, so that phase ends here too.
    if (skillZeroTimeRecorder <= skillZeroInAirTime) return;
    // Otherwise the body would keep its flight speed while it rests.
    Body().SetVelocity({});
    skillZeroPlay = false;
    CD = true;
    onLand();
}

float borisTheFist::JumpHeight() const {
    const float time = skillZeroTimeRecorder;
    // Zero at take-off and landing, highest halfway: with 2 seconds in the air, about 2.45 after 1
    // second.
    const float thrown = kHalfGravity * time * (skillZeroInAirTime - time);
    const float drawn = skillZeroAnimCur.Evaluate(time / skillZeroInAirTime) * skillZeroJumpHeight;
    // skillZeroPhy2Ani blends the two heights: 0 takes the thrown one and 1 the drawn one. Values
    // outside that range go beyond them, as nothing is clamped.
    return LerpUnclamped(thrown, drawn, skillZeroPhy2Ani) + kHover;
}

void borisTheFist::RunBurst() {
    if (!skillOnePlay) return Log::Info("out");

    rotToPlayer(target->Position(), kBurstTurnFactor * rotSpeed);
    skillOnePlayTimeRecorder += Time::Delta();
    skillOneBulletTimeRecord += Time::Delta();
    if (skillOneBulletTimeRecord > skillOneShotInterval) {
        Log::Info("fire bullet");
        // The remainder is kept: at an interval of 0.2, a clock at 0.23 goes on from 0.03.
        skillOneBulletTimeRecord -= skillOneShotInterval;
        Instantiate(skillOneBulletPfb, {.position = Owner().Position(), .rotation = Owner().Rotation()});
    }
    // The burst is ended by its length, not by counting bullets: 5 shots at 0.2 seconds last 1
    // second.
    if (skillOnePlayTimeRecorder < skillOneShotInterval * static_cast<float>(skillOneShotBulletsNum)) return;
    Log::Info("skill one play finished");
    skillOnePlay = drawSkillOne = false;
    CD = true;
}

bool borisTheFist::coolDown(float seconds) {
    // Answers whether it is still resting. The clock is tested before it is advanced, and goes
    // back to 0 when the rest ends, ready for the next one.
    CD = CDTimeRecorder < seconds;
    CDTimeRecorder = CD ? CDTimeRecorder + Time::Delta() : 0.0f;
    return CD;
}

void borisTheFist::OnDrawGizmos(Gizmos& gizmos) {
    DrawAreas(gizmos);
    if (drawSkillZero) {
        gizmos.SetColor({1, 0, 1, 1});
        gizmos.Line(Owner().Position(), skillZeroTempPos);
        gizmos.Circle(skillZeroTempPos, skillZeroDamageArea);
    }
    // playSkill and RunBurst switch this flag as well, so the line shows for as long as a burst
    // lasts.
    if (drawSkillOne && target) {
        gizmos.SetColor({0, 0, 1, 1});
        gizmos.Line(Owner().Position(), target->Position());
    }
}
