#pragma once

#include "framework/IManager.h"
#include "framework/scene/SceneController.h"

enum class BattleResult;

namespace Vexa {

namespace Data {
struct ChapterLevelData;
}

// Changes the scene. Every load takes the same steps: the transition panel enters, if one is named; the old scene's
// controller ends; the archive is saved; `onLoadStart`; the scene loads; `onLoadEnd`; the new controller starts; the
// panel begins to leave; `onComplete`; "App.SceneChanged".
class SceneManager : public IManager {
public:
    using Callback = engine::Action<>;

    static constexpr const char* MainSceneName = "MainUI_Design 1";
    static constexpr const char* LotterySceneName = "Chest";
    static constexpr const char* kStartSceneName = "Start";
    static constexpr const char* kLoadPanel = "LoadPanel";

    // An empty `transitionName` loads without a panel.
    void LoadMain(Callback onComplete, Callback onLoadStart, Callback onLoadEnd, std::string transitionName);
    void LoadLevel(const Data::ChapterLevelData& level, Callback onComplete, Callback onLoadStart, Callback onLoadEnd,
                   std::string transitionName);
    void LoadLottery(Callback onComplete = {}, Callback onLoadStart = {}, Callback onLoadEnd = {});
    void LoadSceneAsync(std::string name, Callback onComplete = {}, Callback onLoadStart = {}, Callback onLoadEnd = {},
                        std::string transitionName = kLoadPanel);

    // For development: the boot ends in this scene instead of the menu.
    void SetFirstScene(std::string name) { _firstScene = std::move(name); }

    // Starts a battle, which answers through the callback and loads its own scenes.
    void LoadGame(engine::Action<BattleResult, Callback> callback, int chapterId, int bigLevelId, int roleId,
                  int trailId, bool isInside, bool isActivity);

    // The current scene's controller, or none.
    engine::Ref<Controller::SceneController> GetController() const;
    // Throws std::bad_cast for a controller of another class.
    template <class T>
    engine::Ref<T> GetController() const {
        const auto controller = GetController();
        return controller ? &dynamic_cast<T&>(*controller) : nullptr;
    }
    // Throws, naming `sceneName`, when there is none.
    Controller::SceneController& RequireController(const std::string& sceneName) const;

private:
    struct Request {
        std::string name;
        std::string transitionName;
        Callback onComplete;
        Callback onLoadStart;
        Callback onLoadEnd;
    };

    engine::Routine Load(Request request);
    engine::Routine CoverScreen(std::string transitionName);

    std::string _firstScene = MainSceneName;
};

}  // namespace Vexa
