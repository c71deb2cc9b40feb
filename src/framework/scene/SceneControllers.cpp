/*
 * Puts up the panels of the start scene, the menu and the lottery on the way in, and clears those
 * of the first two on the way out. Where a routine has to wait for the UI, it passes on the setter
 * of a Signal and awaits that signal.
 */
#include "framework/scene/SceneControllers.h"

#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;

namespace Vexa::Controller {

Routine InitSceneController::Initialize() {
    while (!App::IsInit()) co_await NextFrame();
    const Signal entered;
    App::UI().ShowPanel("InitPanel", entered.Setter());
    co_await entered;
}

Routine InitSceneController::Terminate() {
    const Signal hidden;
    App::UI().HideAllPanel(true, hidden.Setter());
    co_await hidden;
}

Routine MainSceneController::Initialize() {
    App::Sound().PlayMenuBGM();
    App::UI().ShowPanel("StartPanel", PanelArgs(false, false));
    co_return;
}

Routine MainSceneController::Terminate() {
    // Leaves before the UI manager is touched if the app is not initialised.
    if (!App::IsInit()) co_return;
    UIManager& ui = App::UI();
    if (ui.HasCommonPanel()) ui.HideCommonPanel();
    if (ui.HasMessageBoxPanel()) ui.HideMessageBoxPanel();
    // Unlike the start scene, this does not wait for the panels to report that they are hidden.
    ui.HideAllPanel(true);
}

Routine LotterySceneController::Initialize() {
    Log::Info("LotterySceneController Initialize");
    App::UI().ShowPanel("RewardPanel", PanelArgs(true));
    co_return;
}

Routine LotterySceneController::Terminate() {
    Log::Info("LotterySceneController Terminate");
    co_return;
}

}  // namespace Vexa::Controller
