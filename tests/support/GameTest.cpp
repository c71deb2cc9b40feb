/*
 * Launches the game, moves it between scenes and records the events on its bus. Launch comes
 * first: it loads the start scene, makes the driver that Play and Finger use, and adds the
 * listener that fills the event list. Opening a scene then runs frames until it is up.
 */
#include "support/GameTest.h"

#include "app/GameRegistry.h"
#include "drive/Script.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using Vexa::App;
using Vexa::SceneManager;

GameTest::GameTest() {
    registry = MakeGameRegistry();
}

void GameTest::TearDown() {
    // The level card reports every offer of an interstitial at error level, whether or not anything went wrong.
    while (TakeError("播放插屏是否成功")) continue;
    EngineTest::TearDown();
}

void GameTest::Launch(const std::function<void()>& prepare) {
    StartEngine();
    if (prepare) prepare();
    Scene::LoadNow(SceneManager::kStartSceneName);
    // Drops what an earlier launch recorded. The listener is added below, after the load, so
    // events raised while the start scene loads are not kept.
    ForgetEvents();
    if (!App::IsInit()) return;
    _driver.emplace(*platform);
    App::Event().onRaised.Add(Action<std::string_view, const EventArguments&>::Unowned(
        [this](std::string_view name, const EventArguments& arguments) {
            _events.push_back({std::string(name), arguments});
        }));
}

void GameTest::BootToMenu() {
    RunUntilLoaded(SceneManager::MainSceneName);
}

void GameTest::OpenScene(const std::string& name) {
    // In the start scene the game has yet to boot, so the boot is pointed at the wanted scene.
    if (Scene::Name() == SceneManager::kStartSceneName) {
        App::Scene().SetFirstScene(name);
    } else {
        App::Scene().LoadSceneAsync(name);
    }
    RunUntilLoaded(name);
}

void GameTest::Play(const std::string& lines) {
    drive::Play(Finger(), lines);
}

std::vector<std::string> GameTest::EventLog() const {
    std::vector<std::string> names;
    for (const RaisedEvent& event : _events) names.push_back(event.name);
    return names;
}

std::vector<GameTest::EventArguments> GameTest::Raised(std::string_view name) const {
    std::vector<EventArguments> raises;
    for (const RaisedEvent& event : _events) {
        if (event.name == name) raises.push_back(event.arguments);
    }
    return raises;
}

void GameTest::RunUntilLoaded(const std::string& sceneName) {
    const auto isLoaded = [&] {
        return Scene::Name() == sceneName && App::UI().GetRoot(Vexa::UIManager::Transition)->ChildCount() == 0;
    };
    // A failed ASSERT leaves only this function, so the test itself goes on after BootToMenu or
    // OpenScene.
    ASSERT_TRUE(RunUntil(isLoaded)) << "the scene " << sceneName << " did not load";
}
