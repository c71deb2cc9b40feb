#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

// Lobs volleys of shells at the player, over any wall, and rests between them. A volley that has begun is finished
// even if the player leaves its range.
class mortar_V3 : public engine::Component {
public:
    static void Describe(engine::Fields<mortar_V3>& fields);

    // Runs the rest's clock for a frame, and answers whether the rest goes on.
    bool CoolDown(float CDTime);

    engine::Event<> onFire;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void StartGame() { isStart = true; }
    void RunVolley();
    void FireShell();

    engine::Ref<engine::Object> player;  // the player, unless another target is given
    engine::Template projectilePfb;
    int shellNum = 4;
    // Seconds.
    float fireInterval = 0.75f;
    float fireRecharingTime = 4.0f;
    float fakeAirTime = 2.0f;  // that a shell rises
    engine::Vec3 fakeInitialSpeed{0.0f, 0.0f, -35.0f};
    float scatterRange = 4.0f;  // the side of the square round the target in which shells land
    float attackRange = 30.0f;
    bool drawScatterRange = false;
    bool drawAttackRange = false;

    bool isStart = false;
    bool fire = false;
    bool CD = false;
    float fireTimeRecorder = 0.0f;
    float fireShellTimeRecorder = 0.0f;
    float fireRecharingTimeRecord = 0.0f;
};
