/*
 * Swaps a pulsing button and a picker by fading their canvas groups, and undoes try-ons when the
 * panel leaves. ShowPanel and HidePanel first kill the running tweens and then start their own,
 * and the group that fades out is switched off only when its tween completes. The two toggles
 * choose which kind of goods _storePanel lists. _isPickerOpen outlives a disable, so OnEnable can
 * take back the hold on the resource bar that OnDisable gave up.
 */
#include "screens/level/equipment/EquipmentPanel.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/SpriteDatabase.h"
#include "framework/ui/UIManager.h"
#include "screens/level/equipment/EquipmentPanel_Store.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Color kPulseColor{1.0f, 1.0f, 1.0f, 0.3f};
// The closed picker rests 250 units below its open place, which is the local origin.
constexpr Vec3 kPickerAway{0.0f, -250.0f, 0.0f};

// In real seconds.
constexpr float kPulse = 0.5f;
constexpr float kOpen = 0.4f;
constexpr float kFade = 0.3f;

// Move and fade run side by side in one sequence, so killing the returned tween stops both.
Tween Slide(CanvasGroup& group, Vec3 position, float alpha, float seconds) {
    return Sequence(group)
        .Append(tween::LocalMove(group.Owner(), position, seconds))
        .Join(tween::Fade(group, alpha, seconds));
}

}  // namespace

void EquipmentPanel::Describe(Fields<EquipmentPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("panelCg", &EquipmentPanel::panelCg)
        .Add("btnCg", &EquipmentPanel::btnCg)
        .Add("_storePanel", &EquipmentPanel::_storePanel)
        .Add("BallToggle", &EquipmentPanel::BallToggle)
        .Add("TrailToggle", &EquipmentPanel::TrailToggle)
        .Add("btnImage", &EquipmentPanel::btnImage)
        .Add("buttonIcon", &EquipmentPanel::buttonIcon)
        .Add("_database", &EquipmentPanel::_database)
        .Method("ShowPanel", &EquipmentPanel::ShowPanel)
        .Method("HidePanel", &EquipmentPanel::HidePanel)
        .Method("OnBallClick", &EquipmentPanel::OnBallClick)
        .Method("OnTrailClick", &EquipmentPanel::OnTrailClick);
}

void EquipmentPanel::OnCreate() {
    // Yoyo plays each tween forth and back, so a whole pulse takes twice kPulse, one second.
    tween::Tint(*btnImage, kPulseColor, kPulse).SetLoops(Tween::kForever, Loop::Yoyo);
    tween::Scale(btnImage->Owner(), Vec3(1.0f), kPulse).SetLoops(Tween::kForever, Loop::Yoyo);
    App::Event().Add(EventNames::Game::InputDirectionChange, this, &EquipmentPanel::OnInputDirectionChange);
    App::Event().Add(EventNames::Archive::LastSelectRole, this, &EquipmentPanel::OnChangeRole);
    updateBtnIcon();
}

void EquipmentPanel::OnEnable() {
    _resourceBar.SetHeld(_isPickerOpen);
}

void EquipmentPanel::OnDisable() {
    _resourceBar.SetHeld(false);
}

// Only the panel's own group fades here. The picker and the button keep their state, so
// OnPreResume brings back whichever was showing.
void EquipmentPanel::OnPrePause() {
    UIPanel::OnPrePause();
    tween::Fade(Group(), 0.0f, kFade);
}

void EquipmentPanel::OnPreResume() {
    UIPanel::OnPreResume();
    tween::Fade(Group(), 1.0f, kFade);
}

// However the panel goes, what was only tried on comes off. The rest stays on: a new ball starts its skills afresh.
void EquipmentPanel::OnPreLeave() {
    UIPanel::OnPreLeave();
    // Touches pass through from the moment the panel starts to leave, not just once it is gone.
    Group().SetBlocksTouches(false);
    PlayerSystem& player = *App::Battle().playerSystem();
    // The archive changes only through a selection, so a difference means a try-on. With role 3
    // saved and role 5 worn, the player gets 3 back; with 3 worn, nothing is called.
    if (const int role = App::Archive().LastSelectRole(); player.Info().RoleId() != role) player.UpdateRole(role);
    if (const int trail = App::Archive().LastSelectTrail(); player.Info().TrialId() != trail) player.UpdateTrail(trail);
}

void EquipmentPanel::OnInputDirectionChange(Vec2, Vec2) {
    // HideTopPanel takes away whatever is on top, so without this check a steer would close a
    // panel that covers this one.
    if (App::UI().GetTopPanel() == this) App::UI().HideTopPanel(true);
}

// Follows the saved ball, not the one being tried on, and so needs a refresh only when
// LastSelectRole changes.
void EquipmentPanel::updateBtnIcon() {
    buttonIcon->SetSprite(_database->find(App::Data().LoadItem(App::Archive().LastSelectRole())->ResourceName));
}

void EquipmentPanel::ShowPanel() {
    // If the picker is opened again while still sliding away, the waiting ShowButton would
    // otherwise switch it off at the end of the old slide.
    KillTweener();
    panelCg->SetInteractable(true);
    panelCg->Owner().SetActive(true);
    BallToggle->SetOn(true);
    TrailToggle->SetOn(false);
    panelcgTweener = Slide(*panelCg, Vec3(0.0f), 1.0f, kOpen);

    // The button stops taking presses at once, though it stays active until it has faded.
    btnCg->SetInteractable(false);
    btncgTweener = tween::Fade(*btnCg, 0.0f, kOpen).OnComplete({this, [this] { btnCg->Owner().SetActive(false); }});
    _isPickerOpen = true;
    _resourceBar.SetHeld(true);
}

void EquipmentPanel::HidePanel() {
    KillTweener();
    panelCg->SetInteractable(false);
    // The button comes back only after the slide, so closing takes 0.3 seconds for the picker and
    // another 0.3 for the button.
    panelcgTweener = Slide(*panelCg, kPickerAway, 0.0f, kFade).OnComplete({this, &EquipmentPanel::ShowButton});
    _isPickerOpen = false;
    _resourceBar.SetHeld(false);
}

void EquipmentPanel::ShowButton() {
    panelCg->Owner().SetActive(false);
    btnCg->SetInteractable(true);
    btnCg->Owner().SetActive(true);
    btncgTweener = tween::Fade(*btnCg, 1.0f, kFade);
}

void EquipmentPanel::KillTweener() {
    panelcgTweener.Kill();
    btncgTweener.Kill();
}

// A toggle also reports going off. Only the one going on may fill the shelf, as both share the
// same store.
void EquipmentPanel::OnBallClick(bool isOn) {
    if (isOn) _storePanel->Init(Data::ItemType::Ball);
}

void EquipmentPanel::OnTrailClick(bool isOn) {
    if (isOn) _storePanel->Init(Data::ItemType::Trail);
}
