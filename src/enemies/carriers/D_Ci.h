#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

class D_Ci_Attack;

// A row of spikes under the floor, one unit apart, that keeps pointing at the player. A strike holds it still and
// raises the spikes one after another. It is a carrier's weapon, or a trap that strikes by itself.
class D_Ci : public engine::Component {
public:
    static void Describe(engine::Fields<D_Ci>& fields);

    void Attack();
    // Counts only before it starts.
    void SetCount(int count) { DCiCount = count; }
    void SetAutoAttack(bool isauto) { isAuto = isauto; }

    // The seconds that a strike lasts, and those that the latest has run.
    float AllAttackTime() const { return DCiattackAnimTime + AttackIntervalTimer * static_cast<float>(ciList.size()); }
    float AllAttackTimer() const { return attackTimer; }
    bool IsAttacking() const { return isAttack; }

    engine::Event<> onStrike;
    engine::Event<> attackCallBack;  // the strike is over

private:
    void OnStart() override;
    void OnFrame() override;

    void Aim();
    engine::Routine attack();

    engine::Template prefab;
    int DCiCount = 0;
    bool isAuto = true;
    // Seconds.
    float AttackTime = 0.0f;           // between automatic strikes
    float AttackIntervalTimer = 0.0f;  // from one spike to the next
    // Handed to every spike.
    engine::Curve DCiattackAnim;
    float DCiattackTime = 0.0f;
    float DCiattackWaitTime = 0.0f;
    float DCiattackAnimTime = 0.0f;

    std::vector<engine::Ref<D_Ci_Attack>> ciList;  // nearest first
    float timer = 0.0f;
    float attackTimer = 0.0f;
    bool isAttack = false;
};
