/*
 * Runs one branch a frame, the first that applies: rest after a wall, go on charging, or else
 * restart, aim or approach by distance. Aiming fills a clock until banZai launches the body; the
 * velocity set there carries the charge, while Charge counts its time and feels for the player.
 * Running out of time and hitting a wall both go through EndCharge, which clears the clocks, so
 * the next charge needs a full aim.
 */
#include "enemies/hunters/zeaBot.h"

#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

constexpr float kFeelerLength = 1.0f;
constexpr float kFeelerOffsets[] = {-0.4f, 0.4f};  // along the world's x
constexpr float kBounceShare = 0.5f;               // of its walking speed
constexpr float kBrakePerFrame = 0.0035f;

}  // namespace

// OnFrame tests these from the smallest up, so they must keep the order avoidArea, chargeArea,
// triggerArea. With these values it restarts its aim at 1.5, aims at 3, walks at 5 and does
// nothing at 8.
zeaBot::zeaBot() {
    triggerArea = 7.0f;
    chargeArea = 4.0f;
    avoidArea = 2.0f;
}

void zeaBot::Describe(Fields<zeaBot>& fields) {
    fields.Inherit<baseEnemy>()
        .Add("chargePerpareTime", &zeaBot::chargePerpareTime)
        .Add("chargeTime", &zeaBot::chargeTime)
        .Add("CDTime", &zeaBot::CDTime)
        .Add("chargeSpeed", &zeaBot::chargeSpeed)
        .Add("trail", &zeaBot::trail)
        .Add("tenNoAud", &zeaBot::tenNoAud)
        .Add("onAim", &zeaBot::onAim)
        .Add("onHitWall", &zeaBot::onHitWall);
}

void zeaBot::OnStart() {
    trail->SetActive(false);
}

void zeaBot::OnFrame() {
    baseEnemy::OnFrame();
    if (!target || Time::Delta() <= 0.0f) return;

    const float distance = calculateDist();
    if (CD) {
        coolDown();
    } else if (chargingState) {
        Charge();
    } else if (distance < avoidArea) {
        resetTime(true, true);
    } else if (distance < chargeArea) {
        Aim();
    } else if (distance < triggerArea) {
        resetTime(true, false);
        moveToPlayer(Step::Forward);
    }
}

void zeaBot::moveToPlayer(Step state) {
    Body().SetVelocity({});
    baseEnemy::moveToPlayer(state);
}

void zeaBot::Aim() {
    if (chargePerpareTimeRecorder >= chargePerpareTime) return banZai();

    // The clock is exactly zero only on the first frame of an aim, because resetTime writes 0 and
    // OnFrame skips frames in which no time passes. That keeps onAim to one call for each aim.
    if (chargePerpareTimeRecorder == 0.0f) onAim();
    moveToPlayer(Step::None);
    chargePerpareTimeRecorder += Time::Delta();
    if (!std::exchange(tennoAud, true) && !tenNoAud.empty())
        GetComponent<AudioSource>()->PlayOneShot(tenNoAud[Random::Game().Range(0, static_cast<int>(tenNoAud.size()))]);
}

void zeaBot::banZai() {
    Body().SetVelocity(direction * chargeSpeed);
    chargingState = true;
    trail->SetActive(true);
    Charge();
}

void zeaBot::Charge() {
    if (chargeTimeRecorder >= chargeTime) {
        Log::Info("charge end");
        return EndCharge({});
    }
    chargeTimeRecorder += Time::Delta();
    for (const float offset : kFeelerOffsets) {
        const Vec2 origin = Owner().Position2D() + Vec2(offset, 0.0f);
        // Returning at the first hit keeps two feelers from hurting the player twice in one frame.
        // The charge itself goes on.
        if (const auto hit = Physics::Raycast(origin, direction, kFeelerLength, LayerResources::player()))
            return EnemyUtils::Hurt(*hit->object, 1, Vexa::Data::DamageType::Bullet);
    }
}

void zeaBot::EndCharge(Vec2 velocity) {
    Body().SetVelocity(velocity);
    trail->SetActive(false);
    chargingState = false;
    resetTime(true, true);
}

void zeaBot::OnCollisionEnter(const Collision& collision) {
    if (!chargingState || !LayerResources::wall().Contains(collision.object->Layer())) return;
    EndCharge(-direction * moveSpeed * kBounceShare);
    CD = true;
    onHitWall();
}

void zeaBot::coolDown() {
    if (CDTimeRecorder >= CDTime) {
        CDTimeRecorder = 0.0f;
        CD = false;
        return;
    }
    CDTimeRecorder += Time::Delta();
    const Vec2 velocity = Body().Velocity();
    // Each axis is braked against its own sign, by its share of the direction: with direction
    // (0.6, 0.8) and velocity (-0.6, -0.8), x loses 0.0021 and y 0.0028, so the slide keeps its
    // heading.
    Body().SetVelocity(velocity - glm::sign(velocity) * glm::abs(direction) * kBrakePerFrame);
}

void zeaBot::resetTime(bool aimClock, bool chargeClock) {
    if (aimClock) chargePerpareTimeRecorder = 0.0f;
    if (chargeClock) chargeTimeRecorder = 0.0f;
}
