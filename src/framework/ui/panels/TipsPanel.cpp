/*
 * Puts short messages on screen by making a new copy of a prefab for each, which then runs on its
 * own. OnCreate subscribes to three resource events, and a negative change of battery or revive
 * coins becomes a tip through ShowIfSpent.
 */
#include "framework/ui/panels/TipsPanel.h"

#include <fmt/core.h>

#include "data/language/LocalizationManger.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventNames.h"
#include "framework/ui/panels/TipsPrefab.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Vec3 kTipPosition{0.0f, 123.1f, 0.0f};

}  // namespace

void TipsPanel::Describe(Fields<TipsPanel>& fields) {
    fields.Inherit<UIPanel>().Add("prefab", &TipsPanel::prefab);
}

void TipsPanel::ShowTips(const std::string& str, bool isKey) {
    // The copy becomes a child of this panel, so the position set next is relative to the panel.
    const Ref<Object> tip = Instantiate(prefab->Owner(), {.parent = Owner()});
    tip->SetLocalPosition(kTipPosition);
    tip->GetComponent<TipsPrefab>()->Init(str, isKey);
}

void TipsPanel::OnCreate() {
    App::Event().Add(Data::EventNames::Archive::Gold, this, &TipsPanel::OnGoldChanged);
    App::Event().Add(Data::EventNames::Archive::Strength, this, &TipsPanel::OnStrengthChanged);
    App::Event().Add(Data::EventNames::Archive::ReviveCoin, this, &TipsPanel::OnReviveCoinChanged);
}

void TipsPanel::ShowIfSpent(const char* nameKey, int change) {
    // A change of -5 gives the translated name followed by "-5". The text is already final, hence
    // false for isKey; gains and zero show nothing.
    if (change < 0) ShowTips(fmt::format("{} {}", LocalizationManger::Init().GetText(nameKey), change), false);
}
