#include "framework/scene/SceneControllers.h"

#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;

namespace Vexa::Controller {
namespace {

// A panel that cannot be shown must not end the load, which would leave the load panel up for good.
void ShowScreen(const std::string& panelName, const PanelArgs& args) {
    if (App::Resource().GetPrefabWithUI(panelName)) {
        Guarded(panelName, [&] { App::UI().ShowPanel(panelName, args); });
    } else {
        Log::Warning("There is no panel {0} to show.", panelName);
    }
}

}  // namespace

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
    if (!App::IsInit()) co_return;
    UIManager& ui = App::UI();
    if (ui.HasCommonPanel()) ui.HideCommonPanel();
    if (ui.HasMessageBoxPanel()) ui.HideMessageBoxPanel();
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
