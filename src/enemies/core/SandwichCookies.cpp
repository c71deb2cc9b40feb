/*
 * Builds the tiers from infos and listens for the death of each. Cooks keeps the living ones in
 * order, so its front is the tier that is exposed. A death removes that entry, starts the others
 * sinking and exposes the new front, or destroys the tower if none is left.
 */
#include "enemies/core/SandwichCookies.h"

#include "enemies/core/EnemyController.h"
#include "enemies/weapons/EnemyWeaponControl.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;

namespace {

// Collider and weapon are switched together. Neither lookup is checked, so a tier must have both.
void SetExposed(const Object& tier, bool isExposed) {
    tier.GetComponent<Collider>()->SetEnabled(isExposed);
    tier.GetComponent<EnemyWeaponControl>()->SetEnabled(isExposed);
}

}  // namespace

void CookiesInfo::Describe(Fields<CookiesInfo>& fields) {
    fields.Add("EnemyName", &CookiesInfo::EnemyName)
        .Add("Height", &CookiesInfo::Height)
        .Add("Time_", &CookiesInfo::Time_)
        .Add("AnimCurve", &CookiesInfo::AnimCurve);
}

void SandwichCookies::Describe(Fields<SandwichCookies>& fields) {
    fields.Add("infos", &SandwichCookies::infos).Add("onTierLost", &SandwichCookies::onTierLost);
}

void SandwichCookies::OnCreate() {
    float z = 0.0f;
    for (const CookiesInfo& info : infos) {
        const Ref<Object> tier = Vexa::App::Resource().Create("Enemy", info.EnemyName);
        tier->SetParent(Owner(), Keep::LocalPose);
        tier->SetLocalPosition({0.0f, 0.0f, z});
        tier->GetComponent<EnemyController>()->DeathCallBack.Add(this, &SandwichCookies::OnEnemyDeath);
        // Asked before the tier is added, so it is true for the first one alone.
        SetExposed(*tier, Cooks.empty());
        Cooks.push_back({tier, info});
        z = tier->Position().z - info.Height;
    }
}

void SandwichCookies::OnEnemyDeath(EnemyController& ec) {
    const auto dead = std::ranges::find(Cooks, Ref<Object>(ec.Owner()), &Cook::object);
    if (dead == Cooks.end()) return;
    // Copied, because erasing the entry destroys the original.
    const CookiesInfo info = dead->info;
    Cooks.erase(dead);
    if (Cooks.empty()) return Owner().Destroy();

    StartRoutine(AnimIenumer(info.AnimCurve, info.Time_, info.Height));
    SetExposed(*Cooks.front().object, true);
    onTierLost();
}

// The arguments are taken by value, since the routine outlives the call that starts it and the
// caller's info.
Routine SandwichCookies::AnimIenumer(Curve ac, float time, float height) {
    std::vector<std::pair<Ref<Object>, Vec3>> starts;
    starts.reserve(Cooks.size());
    // The starting places are noted once and each frame is reckoned from them, so rounding doesn't
    // add up.
    for (const Cook& cook : Cooks) starts.emplace_back(cook.object, cook.object->LocalPosition());

    for (float clock = 0.0f; clock < time;) {
        co_await NextFrame();
        clock += Time::Delta();
        // The tiers are stacked against kForward, so moving along it closes the gap. With a height
        // of 0.5 and a curve value of 0.4 they are 0.2 down. The clamp holds a late last frame at
        // the end of the curve.
        const Vec3 sunk = kForward * height * ac.Evaluate(Clamp01(clock / time));
        for (const auto& [tier, start] : starts) {
            // A tier may die while the others are still sinking.
            if (tier) tier->SetLocalPosition(start + sunk);
        }
    }
}
