#pragma once

#include "enemies/hunters/baseEnemy.h"
#include "engine/core/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

// A brute that walks up to the player, leaps onto the spot where the player stood, and then has to rest. The leap
// only moves it: what hurts are the parts that its events switch on.
class borisTheFist : public baseEnemy {
public:
    // Left to itself it always chooses the first.
    enum class Skill { Jump, Burst, Nothing };

    static void Describe(engine::Fields<borisTheFist>& fields);

    void playSkill(Skill skill);
    bool IsJumping() const { return skillZeroPlay; }
    engine::Vec3 LandingSpot() const { return skillZeroTempPos; }

    engine::Event<> onCrouch;
    engine::Event<> onLeap;
    engine::Event<> onLand;
    engine::Event<> onRested;

private:
    void OnStart() override { PickRange(); }
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void PickRange();
    void Hunt();
    void RunJump();
    float JumpHeight() const;
    void RunBurst();
    // Answers whether the rest goes on.
    bool coolDown(float seconds);

    // Times are seconds.
    float CDTime = 2.0f;
    float skillZeroCharge = 0.25f;
    float skillZeroInAirTime = 1.25f;
    float skillZeroPhy2Ani = 0.5f;  // 0 is a thrown stone's arc, 1 the curve's
    float skillZeroJumpHeight = 3.0f;
    engine::Curve skillZeroAnimCur;
    float skillZeroDamageArea = 3.0f;           // only drawn
    engine::Ref<engine::Object> landingMarker;  // kept on the spot during a jump, if there is one
    float skillOneShotInterval = 0.25f;
    int skillOneShotBulletsNum = 4;
    engine::Template skillOneBulletPfb;
    bool drawSkillZero = false;
    bool drawSkillOne = false;

    float rand = 1.0f;  // the share of `chargeArea` from which it attacks this time
    bool skillPlayed = false;
    bool CD = false;
    float CDTimeRecorder = 0.0f;

    bool skillZeroPlay = false;
    engine::Vec3 skillZeroTempPos{};
    engine::Vec2 _jumpVelocity{};
    float skillZeroChargeTimeRecorder = 0.0f;
    float skillZeroTimeRecorder = 0.0f;

    bool skillOnePlay = false;
    float skillOnePlayTimeRecorder = 0.0f;
    float skillOneBulletTimeRecord = 0.0f;
};
