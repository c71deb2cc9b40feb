/*
 * Switches a target object on or off with each BulletTimeStatus event and tweens its scale to 1 or
 * 0 to match.
 */
#include "battle/skills/props/BulletTimeObj.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kGrowSeconds = 0.3f;

}  // namespace

void BulletTimeObj::Describe(Fields<BulletTimeObj>& fields) {
    fields.Add("target", &BulletTimeObj::target).Add("bulletTimeShow", &BulletTimeObj::bulletTimeShow);
}

void BulletTimeObj::OnStart() {
    target->SetActive(false);
    // Starts at nothing, so that the first showing grows from 0.
    target->SetLocalScale(Vec3(0.0f));
    App::Event().Add(EventNames::Game::BulletTimeStatus, this, &BulletTimeObj::OnBulletTime);
}

void BulletTimeObj::OnBulletTime(bool isOn) {
    // Equal values show it: with bulletTimeShow false, the target appears when the status turns
    // false and goes when it turns true.
    const bool isShown = isOn == bulletTimeShow;
    target->SetActive(isShown);
    tween::Scale(*target, Vec3(isShown ? 1.0f : 0.0f), kGrowSeconds);
}
