/*
 * Ties the stick's life to the panel's. Entering reads the display setting, listens for its
 * changes and makes the panel interactive; leaving or pausing releases a held stick through the
 * handler's Restore.
 */
#include "battle/input/InputPanel.h"

#include "battle/input/JoyStickHandler.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/settings/SetManager.h"

using namespace engine;

namespace Vexa::UI::Panel {

void InputPanel::Describe(Fields<InputPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("_joyStickHandler", &InputPanel::_joyStickHandler)
        .Add("_joyStickGroup", &InputPanel::_joyStickGroup);
}

void InputPanel::OnDisplayAxis(bool isShown) {
    _joyStickGroup->SetAlpha(isShown ? 1.0f : 0.0f);
}

void InputPanel::OnPreEnter() {
    UIPanel::OnPreEnter();
    OnDisplayAxis(App::Set().DisplayAxis());
    App::Event().Add(EventNames::Set::DisplayAxis, this, &InputPanel::OnDisplayAxis);
    SetInteractable(true);
}

// The base gets an empty action and complete runs at once, so the caller's next step does not wait
// for the base.
void InputPanel::OnEnter(Action<> complete) {
    UIPanel::OnEnter({});
    complete();
}

void InputPanel::OnLateLeave() {
    App::Event().Remove(this);
    // Before the stick's axes go: writing to them afterwards would bring them back.
    _joyStickHandler->Restore();
    UIPanel::OnLateLeave();
}

// Without this, a finger held down at the pause would leave its last value on the axes.
void InputPanel::OnLatePause() {
    _joyStickHandler->Restore();
}

}  // namespace Vexa::UI::Panel
