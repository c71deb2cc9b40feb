#pragma once

#include <tuple>

#include "framework/App.h"
#include "framework/IManager.h"
#include "framework/tools/SingletonObject.h"

class TimeWatcher;

namespace Vexa {

// Where the game begins and ends. It sits in the start scene, on one object with the sixteen managers, starts them
// up in their fixed order and hands over to the scene's controller. It lives for the whole run, so code without a
// lasting object of its own runs its routines on Instance(); when it is destroyed, it shuts the managers down.
class GameManager : public ::SingletonObject<GameManager> {
public:
    static void Describe(engine::Fields<GameManager>& fields);

    // True between a successful start-up and the shutdown.
    bool IsInit() const { return _isInit; }

    // One of the sixteen. App names them all.
    template <class Manager>
    Manager& Get() const {
        return *std::get<engine::Ref<Manager>>(_slots);
    }

private:
    template <class... Manager>
    using Slots = std::tuple<engine::Ref<Manager>...>;

    void OnCreate() override;
    void OnDestroy() override;

    void Initialize();
    void OnInitialize();
    template <class Manager>
    void Fetch(engine::Ref<Manager>& slot);
    void RunStartUpPass(TimeWatcher& watcher, void (IManager::*step)(), const char* stepName, const char* suffix);
    engine::Routine InitializeScene();
    void Terminate();
    void OnTerminate();

    bool isUseLog = true;
    // The order of all three passes. At shutdown the analytics report before the data manager saves the archive,
    // and the settings are flushed after both.
    Slots<AdsManager, AnalyticsManager, BattleManager, DataManager, EventManager, InputManager, PoolManager,
          ResourceManager, SceneManager, SoundManager, TimeManager, UIManager, SetManager, TaskManager, ArchiveManager,
          PurchaseManager>
        _slots;
    std::vector<engine::Ref<IManager>> _managers;
    bool _isInit = false;
};

}  // namespace Vexa
