/*
 * Builds a fan of segments from one prefab and animates it from two values that OnFrame moves each
 * frame. Init must have placed the segments before Hit can empty one. Hit empties a segment,
 * starts its flash through hitValue and restarts hurtShowTimer. While that timer runs, or showing
 * is set, showValue climbs to 1, and otherwise it sinks to 0; UpdateShow turns it into size and
 * alpha.
 */
#include "screens/level/HealthBarController.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "screens/common/ScreenTools.h"

using namespace engine;

namespace {

constexpr float kSegmentDegrees = 45.0f;
constexpr float kMiddleDegrees = 180.0f;
constexpr float kHiddenScale = 0.5f;
constexpr float kShowSpeed = 12.0f;  // a real second
constexpr float kFlashSpeed = 6.0f;  // a game second

}  // namespace

void HealthBarController::Describe(Fields<HealthBarController>& fields) {
    fields.Add("healthBarPfb", &HealthBarController::healthBarPfb)
        .Add("hurtShowTime", &HealthBarController::hurtShowTime)
        .Add("autoInit", &HealthBarController::autoInit)
        .Add("autoInitHealth", &HealthBarController::autoInitHealth)
        .Add("testWithKeys", &HealthBarController::testWithKeys);
}

void HealthBarController::OnCreate() {
    if (autoInit) Init(autoInitHealth, {});
}

void HealthBarController::Init(int maxHealth_, Ref<Object> parent) {
    if (parent) Owner().SetParent(parent);
    startScale = Owner().LocalScale();
    maxHealth = health = maxHealth_;
    currentBar = maxHealth - 1;

    // Centres the fan on 180 degrees whatever the count. Three segments start at 180 - 2 * 45 / 2
    // = 135 and go on to 180 and 225; a single one sits at 180.
    const float firstDegrees = kMiddleDegrees - static_cast<float>(maxHealth - 1) * kSegmentDegrees / 2.0f;
    for (int i = 0; i < maxHealth; ++i) {
        healthBars.push_back(CopyWidget(*healthBarPfb, Owner()));
        healthBars.back()->Owner().SetEuler({0.0f, 0.0f, firstDegrees + static_cast<float>(i) * kSegmentDegrees});
    }
}

void HealthBarController::Hit(int currentHealth) {
    health = currentHealth;
    hurtShowTimer = hurtShowTime;
    // A value outside the ring empties no segment, but the timer set above still brings the bar
    // into view.
    if (health < 0 || health >= maxHealth) return;

    currentBar = health;
    // OnFrame fades the flash of currentBar alone, so the segment before it must end its own here
    // or it would stay lit. Going from 2 to 1, segment 2 stops flashing and segment 1 starts.
    if (health + 1 < maxHealth) SetEmptyImmediately(*healthBars[health + 1]);
    SetEmpty(*healthBars[health]);
    hitValue = 1.0f;
    SetHit(*healthBars[health], hitValue);
}

void HealthBarController::OnFrame() {
    if (testWithKeys) {
        if (Input::WasKeyPressed(Key::D)) TestHit();
        showing = Input::IsKeyHeld(Key::Space);
    }

    hurtShowTimer = MoveTowards(hurtShowTimer, 0.0f, Time::RealDelta() / 2.0f);
    // showValue starts at 1, so a bar that is neither hit nor held shrinks away at once, in a
    // twelfth of a second.
    if (const float goal = hurtShowTimer > 0.0f || showing ? 1.0f : 0.0f; showValue != goal) {
        showValue = MoveTowards(showValue, goal, kShowSpeed * Time::RealDelta());
        UpdateShow();
    }
    if (hitValue > 0.0f) {
        hitValue = MoveTowards(hitValue, 0.0f, kFlashSpeed * Time::Delta());
        SetHit(*healthBars[currentBar], hitValue);
    }
}

void HealthBarController::UpdateShow() {
    const float scale = Lerp(kHiddenScale, 1.0f, showValue);
    Owner().SetLocalScale(startScale * Vec3(scale, scale, 1.0f));
    Graphics::Globals().SetFloat("HealthBarAlpha", showValue);
}

void HealthBarController::SetHit(Renderer& segment, float value) {
    segment.Values().SetFloat("_Hit", value);
}

void HealthBarController::SetEmpty(Renderer& segment) {
    segment.Values().SetFloat("_Empty", 1.0f);
}

void HealthBarController::SetEmptyImmediately(Renderer& segment) {
    SetEmpty(segment);
    SetHit(segment, 0.0f);
}
