/*
 * Fires volleys of shells with a rest after each. OnFrame() passes through waiting, volley and
 * rest by way of two flags: fire is set when the target comes in range, CD when the volley is
 * over, and CoolDown() clears both. Each shell gets its flight data and target as it is made, and
 * finds its own way from there.
 */
#include "enemies/artillery/mortar_V3.h"

#include "enemies/artillery/mortarFakeProjectile_V3.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kStartDelay = 1.0f;

}  // namespace

void mortar_V3::Describe(Fields<mortar_V3>& fields) {
    fields.Add("player", &mortar_V3::player)
        .Add("projectilePfb", &mortar_V3::projectilePfb)
        .Add("shellNum", &mortar_V3::shellNum)
        .Add("fireInterval", &mortar_V3::fireInterval)
        .Add("fireRecharingTime", &mortar_V3::fireRecharingTime)
        .Add("fakeAirTime", &mortar_V3::fakeAirTime)
        .Add("fakeInitialSpeed", &mortar_V3::fakeInitialSpeed)
        .Add("scatterRange", &mortar_V3::scatterRange)
        .Add("attackRange", &mortar_V3::attackRange)
        .Add("drawScatterRange", &mortar_V3::drawScatterRange)
        .Add("drawAttackRange", &mortar_V3::drawAttackRange)
        .Add("onFire", &mortar_V3::onFire);
}

void mortar_V3::OnStart() {
    // Until this delay is over OnFrame() does nothing, so no volley can start in the first second.
    CallAfter(kStartDelay, {this, &mortar_V3::StartGame});
}

void mortar_V3::OnFrame() {
    if (!isStart) return;
    if (CD) {
        CoolDown(fireRecharingTime);
        return;
    }
    if (!player) player = EnemyUtils::PlayerTarget();
    // If the target is lost during a volley, its clocks stop here and go on when there is a target
    // again.
    if (!player) return;
    // The flag is set here but not cleared when the target leaves, which is what lets a volley
    // finish.
    if (Distance(player->Position2D(), Owner().Position2D()) < attackRange) fire = true;
    if (fire) RunVolley();
}

bool mortar_V3::CoolDown(float CDTime) {
    if (fireRecharingTimeRecord < CDTime) {
        fireRecharingTimeRecord += Time::Delta();
        return true;
    }
    // This call ends the rest and winds its clock back for the next one. The range is tested again
    // from the following frame.
    fireRecharingTimeRecord = 0.0f;
    fire = CD = false;
    return false;
}

void mortar_V3::RunVolley() {
    // Four shells at 0.75 seconds make a volley of 3 seconds. The end is tested before the clocks
    // move, so the frame that carries the total past 3 can still fire the last shell.
    if (fireTimeRecorder >= static_cast<float>(shellNum) * fireInterval) {
        fireTimeRecorder = fireShellTimeRecorder = 0.0f;
        CD = true;
        return;
    }
    fireTimeRecorder += Time::Delta();
    fireShellTimeRecorder += Time::Delta();
    if (fireShellTimeRecorder <= fireInterval) return;
    // The excess is kept: at 0.76 seconds, 0.01 counts towards the next shell, so uneven frames
    // don't slow the rhythm.
    fireShellTimeRecorder -= fireInterval;
    FireShell();
}

void mortar_V3::FireShell() {
    const Ref<Object> made =
        Instantiate(projectilePfb, {.position = Owner().Position(), .rotation = Owner().Rotation()});
    if (const auto shell = made->GetComponent<mortarFakeProjectile_V3>())
        shell->MorInit(fakeAirTime, fakeInitialSpeed, scatterRange, player);
    onFire();
}

void mortar_V3::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor({1, 1, 0, 1});
    if (drawScatterRange && player) gizmos.Box(player->Position(), Vec2(scatterRange));
    gizmos.SetColor({1, 0, 0, 1});
    if (drawAttackRange) gizmos.Circle(Owner().Position(), attackRange);
}
