/*
 * Builds a row of spikes as children and raises them in turn. OnFrame turns the whole row to the
 * player and, in automatic mode, counts towards the next strike. Attack starts the routine, whose
 * isAttack flag stops the turning until the last spike has had its time.
 */
#include "enemies/carriers/D_Ci.h"

#include "enemies/carriers/D_Ci_Attack.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"

using namespace engine;

namespace {

constexpr float kSunkenDepth = 2.0f;

}  // namespace

void D_Ci::Describe(Fields<D_Ci>& fields) {
    fields.Add("prefab", &D_Ci::prefab)
        .Add("DCiCount", &D_Ci::DCiCount)
        .Add("isAuto", &D_Ci::isAuto)
        .Add("AttackTime", &D_Ci::AttackTime)
        .Add("AttackIntervalTimer", &D_Ci::AttackIntervalTimer)
        .Add("DCiattackAnim", &D_Ci::DCiattackAnim)
        .Add("DCiattackTime", &D_Ci::DCiattackTime)
        .Add("DCiattackWaitTime", &D_Ci::DCiattackWaitTime)
        .Add("DCiattackAnimTime", &D_Ci::DCiattackAnimTime)
        .Add("onStrike", &D_Ci::onStrike)
        .Add("attackCallBack", &D_Ci::attackCallBack);
}

void D_Ci::OnStart() {
    // Counting from 1 puts the first spike one unit ahead of the owner and the third at three.
    for (int i = 1; i <= DCiCount; ++i) {
        const Ref<Object> spike = EnemyUtils::Attach(prefab, Owner());
        spike->SetLocalPosition({0.0f, static_cast<float>(i), kSunkenDepth});
        spike->SetActive(true);
        ciList.push_back(spike->GetComponent<D_Ci_Attack>());
        ciList.back()->SetValue(DCiattackAnim, DCiattackTime, DCiattackWaitTime, DCiattackAnimTime);
    }
    // Starts at the full time, so that no strike seems under way. It must follow the loop, since
    // the total depends on the number of spikes.
    attackTimer = AllAttackTime();
}

void D_Ci::OnFrame() {
    // Runs before the player check, so a strike's clock goes on when there is no player.
    if (attackTimer < AllAttackTime()) attackTimer += Time::Delta();
    if (!EnemyUtils::PlayerBody()) return;

    Aim();
    if (!isAuto) return;
    timer += Time::Delta();
    if (timer < AttackTime) return;
    // Subtracting keeps the excess: 3.1 against an AttackTime of 3 leaves 0.1. A beat that falls
    // within a running strike is skipped, not saved up.
    timer -= AttackTime;
    if (!isAttack) Attack();
}

void D_Ci::Aim() {
    const Ref<Object> target = EnemyUtils::PlayerBody();
    if (target && !isAttack) Owner().SetRotation(EnemyUtils::FacingPoint(Owner(), target->Position()));
}

void D_Ci::Attack() {
    Aim();  // One strike may follow another with no frame between them.
    attackTimer = 0.0f;
    StartRoutine(attack());
}

Routine D_Ci::attack() {
    isAttack = true;
    onStrike();
    for (const Ref<D_Ci_Attack>& spike : ciList) {
        spike->Attack();
        co_await Seconds(AttackIntervalTimer);
    }
    // Gives the last spike time to finish. Three spikes 0.2 apart with an animation of 1 second
    // last 1.6 seconds, which matches AllAttackTime.
    co_await Seconds(DCiattackAnimTime);
    // Listeners still find IsAttacking true here.
    attackCallBack();
    isAttack = false;
}
