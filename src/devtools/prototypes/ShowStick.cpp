/*
 * Shows the input panel while enabled, and skips the hiding when App isn't initialised.
 */
#include "devtools/prototypes/ShowStick.h"

#include "framework/App.h"
#include "framework/ui/UIManager.h"

using Vexa::App;

void ShowStick::OnEnable() {
    App::UI().ShowInputPanel("InputPanel");
}

void ShowStick::OnDisable() {
    if (App::IsInit()) App::UI().HideInputPanel();
}
