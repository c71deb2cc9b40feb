/*
 * Changes scenes in one fixed order. The public loaders just choose a scene name and end in the
 * Load routine, which covers the screen if a transition is named, lets the old scene's controller
 * finish, saves, loads, and lets the new controller set up before it uncovers the screen. Both the
 * old and the new scene need a SceneController, or the check stops the routine. LoadGame takes
 * another way and hands over to the battle manager.
 */
#include "framework/scene/SceneManager.h"

#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/tables/GameData.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/tools/Checker.h"
#include "framework/ui/UIManager.h"

using namespace engine;

namespace Vexa {

void SceneManager::LoadMain(Callback onComplete, Callback onLoadStart, Callback onLoadEnd, std::string transitionName) {
    // Loads the scene that _firstScene names and leaves MainSceneName there for the next call.
    LoadSceneAsync(std::exchange(_firstScene, MainSceneName), std::move(onComplete), std::move(onLoadStart),
                   std::move(onLoadEnd), std::move(transitionName));
}

void SceneManager::LoadLevel(const Data::ChapterLevelData& level, Callback onComplete, Callback onLoadStart,
                             Callback onLoadEnd, std::string transitionName) {
    LoadSceneAsync(level.LevelName, std::move(onComplete), std::move(onLoadStart), std::move(onLoadEnd),
                   std::move(transitionName));
}

void SceneManager::LoadLottery(Callback onComplete, Callback onLoadStart, Callback onLoadEnd) {
    LoadSceneAsync(LotterySceneName, std::move(onComplete), std::move(onLoadStart), std::move(onLoadEnd));
}

void SceneManager::LoadSceneAsync(std::string name, Callback onComplete, Callback onLoadStart, Callback onLoadEnd,
                                  std::string transitionName) {
    // The request is filled by position: the transition name comes second here, though it is the
    // last parameter.
    StartRoutine(Load({std::move(name), std::move(transitionName), std::move(onComplete), std::move(onLoadStart),
                       std::move(onLoadEnd)}));
}

void SceneManager::LoadGame(Action<BattleResult, Callback> callback, int chapterId, int bigLevelId, int roleId,
                            int trailId, bool isInside, bool isActivity) {
    if (isActivity) {
        App::Battle().StartGameActivity(std::move(callback), chapterId, bigLevelId, roleId, trailId, isInside);
    } else {
        App::Battle().StartGame(std::move(callback), chapterId, bigLevelId, roleId, trailId, isInside);
    }
}

Ref<Controller::SceneController> SceneManager::GetController() const {
    return Scene::FindComponent<Controller::SceneController>();
}

// Searches the scene that is loaded now; sceneName serves just the error message. A new scene's
// controller can therefore be asked for only after the load.
Controller::SceneController& SceneManager::RequireController(const std::string& sceneName) const {
    const auto controller = GetController();
    Tool::Checker::NotNull(controller, "{0} 场景中没有SceneController", sceneName);
    return *controller;
}

Routine SceneManager::Load(Request request) {
    const bool isCovered = !request.transitionName.empty();
    if (isCovered) co_await CoverScreen(request.transitionName);

    // Kept for the event at the end, when the old scene is no longer the current one.
    const std::string oldScene = Scene::Name();
    co_await RequireController(oldScene).Terminate();
    // Saves after Terminate, so that changes made on the way out are in the archive before the
    // next scene loads.
    App::Archive().Save();

    request.onLoadStart();
    const Signal loaded = Scene::Load(request.name);
    co_await loaded;
    request.onLoadEnd();

    // Setting up is awaited while the transition panel is still there, so the player does not see
    // a half-made scene.
    co_await RequireController(request.name).Initialize();
    if (isCovered) App::UI().HideTransitionPanel();
    request.onComplete();
    // Comes last: listeners find the new scene set up and onComplete already called.
    App::Event().Call(EventNames::App::SceneChanged, oldScene, request.name);
}

// A load that finds another one's panel up waits for its turn.
Routine SceneManager::CoverScreen(std::string transitionName) {
    while (App::UI().HasTransitionPanel()) co_await NextFrame();
    const Signal entered;
    App::UI().ShowTransitionPanel(transitionName, entered.Setter());
    // Waits for the panel's signal, so the old scene is not taken down before the panel reports
    // that it has entered.
    co_await entered;
}

}  // namespace Vexa
