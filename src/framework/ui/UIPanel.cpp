/*
 * Fades a panel in and out by the alpha of its canvas group and switches the group's input around
 * the fades. Entering and leaving report completion when their fade ends; pausing and resuming
 * report it first, before they touch the panel. On entering, input comes on after the fade, and on
 * leaving it goes off before it.
 */
#include "framework/ui/UIPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace Vexa::UI {
namespace {

constexpr float kEnterSeconds = 0.15f;
constexpr float kFadeSeconds = 0.3f;  // to leave, to pause and to resume

}  // namespace

void UIPanel::Describe(Fields<UIPanel>& fields) {
    fields.Inherit<ElementBehavior>().Add("_canvasGroup", &UIPanel::_canvasGroup);
}

bool UIPanel::IsInteractable() const {
    return Group().IsInteractable();
}

void UIPanel::SetInteractable(bool interactable) {
    Group().SetInteractable(interactable);
}

void UIPanel::ForceCompleteOperation() {
    tween::Complete(Group());
}

void UIPanel::OnReset() {
    IUIPanel::OnReset();
    Group().SetAlpha(0.0f);
    Group().SetInteractable(false);
}

void UIPanel::OnPreEnter() {
    IUIPanel::OnPreEnter();
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
}

void UIPanel::OnEnter(Action<> complete) {
    Owner().SetActive(true);
    const auto entered = [this, complete] {
        // The panel may have been covered or hidden while it faded in.
        if (Status() == UIPanelStatus::Enter) Group().SetInteractable(true);
        complete();
    };
    tween::Fade(Group(), 1.0f, kEnterSeconds).OnComplete({this, entered});
}

void UIPanel::OnPreLeave() {
    IUIPanel::OnPreLeave();
    Group().SetInteractable(false);
}

void UIPanel::OnLeave(Action<> complete) {
    // The object stays active through the fade; OnLateLeave switches it off.
    tween::Fade(Group(), 0.0f, kFadeSeconds).OnComplete(complete);
}

void UIPanel::OnLateLeave() {
    Owner().SetActive(false);
}

void UIPanel::OnPause(Action<> complete) {
    complete();
    Group().SetInteractable(false);
    hideTweener = tween::Fade(Group(), 0.0f, kFadeSeconds).OnComplete({this, [this] { Owner().SetActive(false); }});
}

void UIPanel::OnResume(Action<> complete) {
    complete();
    // The callback may have shown another panel over this one, or hidden it.
    if (Status() != UIPanelStatus::Resume) return;
    // The end of the pause fade switches the panel off. It is brought forward to here, because a
    // fade still running would do that after the panel had been switched on again.
    hideTweener.Complete();
    Group().SetInteractable(true);
    Owner().SetActive(true);
    tween::Fade(Group(), 1.0f, kFadeSeconds);
}

}  // namespace Vexa::UI
