/*
 * Plays one press cycle for each trigger. OnTriggerEnter sets play, and OnFrame then advances the
 * time, places the head by the curve and lets RunPhase pick the warning, blow, block or rise from
 * the same share of the cycle. The curve's keys are thus both the motion and the timetable, so
 * moving a key also moves the damage and the block. When the cycle is over, OnFrame clears the
 * time and waits for a new entry.
 */
#include "level/traps/hammer.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

namespace {

constexpr float kStroke = 1.5f;   // units for a curve value of 1
constexpr float kDown = -0.9f;    // the curve's value below which the head is on the floor
constexpr float kRaised = -0.5f;  // and above which the ball fits under it
constexpr std::size_t kFewestKeys = 5;
constexpr Vec2 kBlockSize{2.0f, 2.0f};
constexpr int kImpactParticles = 30;

}  // namespace

void hammer::Describe(Fields<hammer>& fields) {
    fields.Add("hammerMain", &hammer::hammerMain)
        .Add("center", &hammer::center)
        .Add("animCur", &hammer::animCur)
        .Add("totalTime", &hammer::totalTime)
        .Add("hurtLayer", &hammer::hurtLayer)
        .Add("squareCollider", &hammer::squareCollider)
        .Add("circleCollider", &hammer::circleCollider)
        .Add("hammerUpRender", &hammer::hammerUpRender)
        .Add("hammerDnRender", &hammer::hammerDnRender)
        .Add("particlePfb", &hammer::particlePfb)
        .Add("shakeRange", &hammer::shakeRange)
        .Add("triggerRange", &hammer::triggerRange)
        .Add("showShakeRange", &hammer::showShakeRange)
        .Add("showTriggerRange", &hammer::showTriggerRange)
        .Add("onTriggered", &hammer::onTriggered)
        .Add("onImpact", &hammer::onImpact);
}

void hammer::Validate() const {
    const auto isDown = [](const Curve::Key& key) { return key.value < kDown; };
    // RunPhase reads keys up to index 4, hence five. A curve that stays at -0.9 or above would
    // bring neither damage nor an impact.
    if (animCur.Keys().size() < kFewestKeys || std::ranges::none_of(animCur.Keys(), isDown))
        throw std::invalid_argument("animCur needs five keys, and must go below -0.9");
    if (totalTime <= 0.0f) throw std::invalid_argument("totalTime must be above 0");
}

float hammer::DistanceToPlayer() {
    // The player is looked up until one is found. Until then the distance keeps its last value, 10
    // at first.
    if (!player && Vexa::App::Battle().playerSystem()) player = Vexa::App::Battle().playerSystem()->target();
    if (player) dist = Distance(center->Position2D(), player->Position2D());
    return dist;
}

void hammer::OnStart() {
    SetWarning(false);
    if (particlePfb)
        particleInst = Instantiate(particlePfb, {.position = center->Position()})->GetComponent<ParticleSystem>();
    hammerStartPos = hammerMain->Position();
    // The block starts switched off and comes on only after the blow, in RunPhase.
    SetBlocking(false);
    squareCollider->GetComponent<BoxCollider>()->SetSize(kBlockSize);
    // The trigger's size follows triggerRange, whatever radius the collider had before.
    circleCollider->GetComponent<CircleCollider>()->SetRadius(triggerRange);
}

void hammer::OnTriggerEnter(Collider&) {
    // Entries during a running cycle change nothing, as play is already set.
    if (!std::exchange(play, true)) onTriggered();
}

void hammer::OnFrame() {
    if (!play) return;
    timeRecorder += Time::Delta();
    const float share = timeRecorder / totalTime;
    const float moveDist = animCur.Evaluate(std::fmod(share, 1.0f));
    // Measured from the start position, so nothing adds up over frames: a curve value of -1 puts
    // the head 1.5 units along kForward.
    hammerMain->SetPosition(hammerStartPos - kForward * (kStroke * moveDist));
    RunPhase(share, moveDist);

    // The frame that passes the end has already wrapped its curve time by fmod, so a share of 1.01
    // shows the curve at 0.01, close to its start.
    if (share > 1.0f) {
        play = false;
        timeRecorder = 0.0f;
    }
    // Compares this frame with the last, so the particles and the event come once per fall and not
    // on each frame spent on the floor.
    const bool wasHigh = std::exchange(high, moveDist >= kDown);
    if (wasHigh && !high) {
        if (particleInst) particleInst->Emit(kImpactParticles);
        onImpact();
    }
}

std::optional<float> hammer::SecondsToBlow() const {
    const std::vector<Curve::Key>& keys = animCur.Keys();
    if (!play || timeRecorder > keys[2].time * totalTime) return {};
    // With a total of 3 and key 1 at 0.4, the blow starts at 1.2 seconds, so 0.7 are left at 0.5.
    // While the blow itself lasts, the answer is 0.
    return std::max(0.0f, keys[1].time * totalTime - timeRecorder);
}

void hammer::RunPhase(float share, float moveDist) {
    const std::vector<Curve::Key>& keys = animCur.Keys();
    if (share < keys[1].time) {
        SetBlocking(false);
        SetWarning(true);
    } else if (share < keys[2].time) {
        // Runs on each frame of the blow phase with the head below -0.9, so a victim that comes in
        // late is hit too.
        if (moveDist < kDown) Crush();
    } else if (share < keys[3].time) {
        SetBlocking(true);
        SetWarning(false);
    } else if (share < keys[4].time && moveDist > kRaised) {
        SetBlocking(false);
    }
}

void hammer::Crush() const {
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(Owner().Position2D(), shakeRange, hurtLayer)) {
        // Empty references and colliders without a receiver are passed over.
        if (const auto victim = collider ? collider->GetComponent<ICombatController>() : nullptr)
            victim->Damage(1, Vexa::Data::DamageType::Bomb);
    }
}

void hammer::SetWarning(bool isOn) const {
    for (const Ref<Renderer>& part : {hammerUpRender, hammerDnRender})
        part->Values().SetFloat("_EmissiveSwitch", isOn ? 1.0f : 0.0f);
}

void hammer::SetBlocking(bool isOn) const {
    squareCollider->SetActive(isOn);
}

void hammer::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor({1, 1, 0, 1});
    if (showShakeRange) gizmos.Circle(center->Position(), shakeRange);
    gizmos.SetColor({1, 0, 0, 1});
    if (showTriggerRange) gizmos.Circle(center->Position(), triggerRange);
}
