/*
 * Runs a purchase popup from button to reward. A button calls Buy, the purchase manager answers
 * through onComplete, and each known outcome is reported to analytics. Success starts Deliver,
 * which locks the input, sends out the batteries, waits for them and closes the popup. Meanwhile
 * the shared resource bar is held and cannot be pressed; OnDestroy undoes both.
 */
#include "screens/common/AddResourcePanel.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/ResourcePanel.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa;

namespace {

// Where batteries appear, in world units from the middle of the screen.
constexpr float kSpread = 0.8f;
constexpr float kLowest = 1.5f;
constexpr float kHighest = 2.8f;
constexpr float kGrownScale = 7.0f;

PurchaseManager::StrengthPack OfferOf(int pack) {
    switch (pack) {
        case PurchaseManager::kVideoPack: return PurchaseManager::kVideoOffer;
        case PurchaseManager::kSmallPack: return PurchaseManager::kSmallOffer;
        // Any number other than the video and small packs gets the large offer.
        default: return PurchaseManager::kLargeOffer;
    }
}

void SetBarInteractable(bool interactable) {
    if (const auto bar = App::UI().GetCommonPanel()) bar->SetInteractable(interactable);
}

}  // namespace

void AddResourcePanel::Describe(Fields<AddResourcePanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("sizetime", &AddResourcePanel::sizetime)
        .Add("movetime", &AddResourcePanel::movetime)
        .Add("BigsizeCurve", &AddResourcePanel::BigsizeCurve)
        .Add("sizeCurve", &AddResourcePanel::sizeCurve)
        .Add("moveCurve", &AddResourcePanel::moveCurve)
        .Add("battery", &AddResourcePanel::battery)
        .Method("OnAdsBtnClick", &AddResourcePanel::OnAdsBtnClick)
        .Method("OnAddBtn1Click", &AddResourcePanel::OnAddBtn1Click)
        .Method("OnAddBtn3Click", &AddResourcePanel::OnAddBtn3Click)
        .Method("ClosePanel", &AddResourcePanel::ClosePanel);
}

void AddResourcePanel::OnPreEnter() {
    UIPanel::OnPreEnter();
    SetBarInteractable(false);
}

void AddResourcePanel::OnStart() {
    _resourceBar.SetHeld(true);
    App::Event().Call(EventNames::SDK::OnReward_video, "AddStrengthPanel_GetStrengthBtn", stepType::EXPOSURE,
                      App::Ads().NetworkName());
}

// Here and not in ClosePanel, because a change of scene takes the popup away too.
void AddResourcePanel::OnDestroy() {
    // The panel is reached through App, so this step is skipped when App is not initialised; the
    // hold is released either way.
    if (App::IsInit()) SetBarInteractable(true);
    _resourceBar.SetHeld(false);
}

void AddResourcePanel::ClosePanel() {
    // HideTopPanel acts on whatever is on top, so without this test a panel opened above the popup
    // would be closed instead.
    if (App::UI().GetTopPanel() == this) App::UI().HideTopPanel(true);
}

void AddResourcePanel::Buy(int pack) {
    App::Purchase().PurchaseStrength(pack, {this, &AddResourcePanel::onComplete});
}

void AddResourcePanel::onComplete(Data::PurchaseStatus status, int type) {
    switch (status) {
        case Data::PurchaseStatus::NotSufficientFunds:
            Report(resultType::FAIL, "Coin", 0);
            Refuse("NoMoney");
            break;
        case Data::PurchaseStatus::Failed:
            Refuse("NoAD");
            Report(resultType::FAIL, "Ad", 0);
            break;
        case Data::PurchaseStatus::Success:
            // Only a success reports a price; both failures above report 0.
            Report(resultType::SUCCESS, type == PurchaseManager::kVideoPack ? "Ad" : "Coin", OfferOf(type).price);
            StartRoutine(Deliver(OfferOf(type).strength));
            break;
        default: break;
    }
}

void AddResourcePanel::Report(resultType result, const std::string& currency, int gold) const {
    App::Event().Call(EventNames::SDK::OnStrength, "YES", "YES", Source, result, currency, gold);
}

Routine AddResourcePanel::Deliver(int batteries) {
    // A local of the coroutine, so it lives across the wait below until Deliver ends.
    const UiLock lock;
    SetInteractable(false);
    App::Resource().CreateWithAudio("Purchase");
    const Vec3 target = ResourcePanel::Inst()->StrengthPrefab()->ResourceIcon_()->Owner().Position();
    for (int i = 0; i < batteries; ++i) FlyBattery(target);
    // The wait matches one battery's whole sequence, 1 + 0.5 = 1.5 s by default. All of them start
    // together, so their number does not lengthen it.
    co_await RealSeconds(sizetime + movetime);
    ClosePanel();
}

void AddResourcePanel::FlyBattery(Vec3 target) {
    Random& random = Random::Visual();
    const Vec3 offset{random.Range(-kSpread, kSpread), random.Range(kLowest, kHighest), 0.0f};
    // The icon hangs beside the popup and not under it, so closing the popup does not take it
    // away.
    Object& icon = *Instantiate(*battery, {.parent = Owner().Parent()});
    icon.SetActive(true);
    icon.SetPosition(Owner().Position() + offset);
    icon.SetLocalScale(Vec3(0.0f));
    // Growing comes first; then Join makes the shrinking run alongside the flight, and the icon
    // destroys itself at the end.
    Sequence(icon)
        .Append(tween::Scale(icon, Vec3(kGrownScale), sizetime).SetEase(BigsizeCurve))
        .Append(tween::Move(icon, target, movetime).SetEase(moveCurve))
        .Join(tween::Scale(icon, Vec3(0.0f), movetime).SetEase(sizeCurve))
        .OnComplete({&icon, &Object::Destroy});
}
