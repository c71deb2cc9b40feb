/*
 * Starts the managers when this object is created and shuts them down when it is destroyed.
 * Start-up publishes the object through App, fetches each manager into its typed slot and into one
 * list, and runs OnRegist over the whole list before the first OnInit. The scene's controller
 * follows in a routine. Shutdown walks the same list in the same order, not reversed.
 */
#include "framework/GameManager.h"

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/PurchaseManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/resource/PoolManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/settings/SetManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tasks/TaskManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tools/TimeWatcher.h"
#include "framework/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

using namespace engine;

namespace Vexa {
namespace {

// Such as "Vexa.DataManager".
std::string ReportedName(const IManager& manager) {
    std::string name = FullTypeName(typeid(manager));
    for (auto colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        name.replace(colons, 2, ".");
    }
    return name;
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("isUseLog", &GameManager::isUseLog);
}

void GameManager::OnCreate() {
    Log::SetEnabled(isUseLog);
    // A duplicate leaves before Initialize, so its _isInit stays false. Its OnDestroy then does
    // nothing, and App keeps pointing at the first instance.
    if (IsInitialized()) {
        Owner().DestroyNow();
        return;
    }
    SingletonObject::OnCreate();
    Initialize();
}

void GameManager::OnDestroy() {
    Terminate();
}

void GameManager::Initialize() {
    App::Initialize(*this);
    OnInitialize();
    // Reached only if both passes return, since RunStartUpPass rethrows.
    _isInit = true;
    StartRoutine(InitializeScene());
}

void GameManager::OnInitialize() {
    // The fold fetches from left to right, so the order of types in the tuple becomes the order of
    // _managers.
    std::apply([this](auto&... slot) { (Fetch(slot), ...); }, _slots);

    TimeWatcher watcher("管理器注册初始化");
    RunStartUpPass(watcher, &IManager::OnRegist, "OnRegist", " 注册");
    RunStartUpPass(watcher, &IManager::OnInit, "OnInit", " 初始化");
}

template <class Manager>
void GameManager::Fetch(Ref<Manager>& slot) {
    slot = GetComponent<Manager>();
    Tool::Checker::NotNull(slot, "{0} is not exist.", TypeName(typeid(Manager)));
    _managers.emplace_back(slot);
}

void GameManager::RunStartUpPass(TimeWatcher& watcher, void (IManager::*step)(), const char* stepName,
                                 const char* suffix) {
    for (const Ref<IManager>& manager : _managers) {
        const std::string name = ReportedName(*manager);
        watcher.Start();
        try {
            (*manager.*step)();
        } catch (const std::exception& error) {
            Log::Info("{0} {1} Exception:{2}", name, stepName, error.what());
            // Logged for the names of the manager and the step, then passed on, so no later
            // manager is started.
            throw;
        }
        watcher.End(name + suffix);
    }
}

// The controller is looked up by the name of the object this component sits on, so renaming that
// object changes the lookup.
Routine GameManager::InitializeScene() {
    co_await App::Scene().RequireController(Owner().Name()).Initialize();
}

void GameManager::Terminate() {
    if (!_isInit) return;
    OnTerminate();
    _isInit = false;
    // Comes last, because a manager's OnRemove may still call others through App.
    App::Terminate();
}

void GameManager::OnTerminate() {
    TimeWatcher watcher("管理器关闭");
    for (const Ref<IManager>& manager : _managers) {
        watcher.Start();
        manager->OnRemove();
        watcher.End(ReportedName(*manager) + " 关闭");
    }
}

}  // namespace Vexa
