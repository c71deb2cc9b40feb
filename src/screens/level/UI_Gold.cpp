/*
 * Shows saved gold plus unpaid money, and brings the sum up to date on each enable and each
 * GotMoney event. An event that finds the counter active also starts a flash: a copy of LightGo
 * that lives for one run of the curves. goList holds the copies still playing, so that OnDisable
 * can remove those whose routine has not reached its end.
 */
#include "screens/level/UI_Gold.h"

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "screens/common/ScreenTools.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr float kCoinTargetDepth = 45.0f;  // in front of the level's camera

}  // namespace

void UI_Gold::Describe(Fields<UI_Gold>& fields) {
    fields.Add("goldTransform", &UI_Gold::goldTransform)
        .Add("goldText", &UI_Gold::goldText)
        .Add("LightGo", &UI_Gold::LightGo)
        .Add("animX", &UI_Gold::animX)
        .Add("animY", &UI_Gold::animY)
        .Add("animAlpha", &UI_Gold::animAlpha)
        .Add("animTime", &UI_Gold::animTime);
}

void UI_Gold::OnGotMoney(int) {
    ShowGold();
    // The text is kept right even while the counter is hidden, but a flash needs an active object
    // to run on.
    if (Owner().IsActive()) StartRoutine(Flash());
}

void UI_Gold::OnEnable() {
    ShowGold();  // The panel that covered it may have cost gold.
    StartRoutine(PlaceCoinTarget());
}

void UI_Gold::OnStart() {
    App::Event().Add(EventNames::Game::GotMoney, this, &UI_Gold::OnGotMoney);
}

void UI_Gold::OnDisable() {
    // Emptying goList before the loop leaves nothing stale for the next enable.
    for (const Ref<CanvasGroup>& flash : std::exchange(goList, {})) {
        if (flash) flash->Owner().Destroy();
    }
}

void UI_Gold::ShowGold() {
    goldText->SetText(std::to_string(App::Archive().Gold() + App::Battle().UnpaidMoney()));
}

// Runs on each enable, so the coins' target is taken afresh from where the icon then stands.
Routine UI_Gold::PlaceCoinTarget() {
    co_await NextFrame();
    const Vec2 screenPoint = Owner().GetComponentInParents<Canvas>()->WorldToScreen(goldTransform->Position());
    App::Data().UpdateGoldWorldObj(screenPoint, kCoinTargetDepth);
}

Routine UI_Gold::Flash() {
    const Ref<CanvasGroup> flash = CopyWidget(*LightGo, Owner());
    goList.push_back(flash);
    // With animTime at 0.3, a frame of a sixtieth of a second adds about 0.056, so the flash lasts
    // some 18 frames.
    for (float age = 0.0f; age < 1.0f; age += Time::RealDelta() / animTime) {
        flash->Owner().SetLocalScale({animX.Evaluate(age), animY.Evaluate(age), 1.0f});
        flash->SetAlpha(animAlpha.Evaluate(age));
        co_await NextFrame();
    }
    std::erase(goList, flash);
    flash->Owner().Destroy();
}
