#pragma once

#include "enemies/hunters/baseEnemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Event.h"

// A small robot that closes in, stops to aim, and charges in a straight line, hurting a player that it runs into.
// A wall throws it back and leaves it dazed. It cannot aim at a player within `avoidArea`.
class zeaBot : public baseEnemy {
public:
    zeaBot();
    static void Describe(engine::Fields<zeaBot>& fields);

    bool IsCharging() const { return chargingState; }
    bool IsCoolingDown() const { return CD; }
    void resetTime(bool aimClock, bool chargeClock);

    engine::Event<> onAim;
    engine::Event<> onHitWall;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override { DrawAreas(gizmos); }

    void moveToPlayer(Step state) override;
    void Aim();
    void banZai();
    void Charge();
    void EndCharge(engine::Vec2 velocity);
    void coolDown();

    // Seconds.
    float chargePerpareTime = 0.5f;
    float chargeTime = 1.0f;
    float CDTime = 2.0f;
    float chargeSpeed = 3.0f;
    engine::Ref<engine::Object> trail;        // shown during a charge
    std::vector<engine::AudioClip> tenNoAud;  // it cries one of these when it first aims

    float chargePerpareTimeRecorder = 0.0f;
    float chargeTimeRecorder = 0.0f;
    float CDTimeRecorder = 0.0f;
    bool chargingState = false;
    bool CD = false;
    bool tennoAud = false;  // it has cried
};
