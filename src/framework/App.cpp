/*
 * Holds one handle to the running game manager and forwards each accessor to that manager's slot.
 * GameManager sets the handle before its start-up passes and clears it after its shutdown pass, so
 * managers can reach each other through here during all three.
 */
#include "framework/App.h"

#include "framework/GameManager.h"

namespace Vexa {
namespace {

engine::Ref<GameManager> runningGame;

}  // namespace

void App::Initialize(GameManager& game) {
    runningGame = game;
}

void App::Terminate() {
    runningGame = nullptr;
}

// A set handle alone does not mean ready. During OnRegist and OnInit the accessors already work,
// yet this is still false, because the game manager raises its own flag only once both passes have
// returned.
bool App::IsInit() {
    return runningGame && runningGame->IsInit();
}

// clang-format off
AdsManager& App::Ads() { return runningGame->Get<AdsManager>(); }
AnalyticsManager& App::Analytics() { return runningGame->Get<AnalyticsManager>(); }
BattleManager& App::Battle() { return runningGame->Get<BattleManager>(); }
DataManager& App::Data() { return runningGame->Get<DataManager>(); }
EventManager& App::Event() { return runningGame->Get<EventManager>(); }
InputManager& App::Input() { return runningGame->Get<InputManager>(); }
PoolManager& App::Pool() { return runningGame->Get<PoolManager>(); }
ResourceManager& App::Resource() { return runningGame->Get<ResourceManager>(); }
SceneManager& App::Scene() { return runningGame->Get<SceneManager>(); }
SoundManager& App::Sound() { return runningGame->Get<SoundManager>(); }
TimeManager& App::Time() { return runningGame->Get<TimeManager>(); }
UIManager& App::UI() { return runningGame->Get<UIManager>(); }
SetManager& App::Set() { return runningGame->Get<SetManager>(); }
TaskManager& App::Task() { return runningGame->Get<TaskManager>(); }
ArchiveManager& App::Archive() { return runningGame->Get<ArchiveManager>(); }
PurchaseManager& App::Purchase() { return runningGame->Get<PurchaseManager>(); }
// clang-format on

}  // namespace Vexa
