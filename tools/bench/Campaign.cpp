/*
 * Runs the game on a simulated platform and drives it through the menu and the chapters, handing
 * the caller a record of each metered frame. The platform notes the thread's processor time as a
 * frame begins, and a system in the engine reads the difference in the FrameEnd phase, sorts the
 * frame into a kind and calls onFrame. The callback runs after the reading, so its own work is not
 * in that frame's time. Metering starts only once the game is launched and Enrich is done.
 */
#include "bench/Campaign.h"

#include <optional>

#include "app/GameRegistry.h"
#include "app/Launch.h"
#include "battle/BattleManager.h"
#include "bench/Probe.h"
#include "data/DataManager.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/ScratchFolder.h"
#include "drive/pilot/Battles.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using Vexa::App;

namespace bench {

namespace {

constexpr double kSecondsPerMenuPage = 2.0;

// Notes when each frame begins.
class TimedPlatform final : public SimulatedPlatform {
public:
    using SimulatedPlatform::SimulatedPlatform;

    double FrameMilliseconds() const { return ThreadMilliseconds() - _frameStart; }

private:
    void BeginFrame(std::vector<PlatformEvent>& events) override {
        // Read before the base class begins the frame, so that its work counts towards the frame
        // too.
        _frameStart = ThreadMilliseconds();
        SimulatedPlatform::BeginFrame(events);
    }

    double _frameStart = 0.0;
};

class FrameMeter final : public System {
public:
    FrameMeter(const TimedPlatform& platform, std::function<void(const Frame&)> onFrame)
        : _platform(platform), _onFrame(std::move(onFrame)) {}

private:
    void Run(Phase phase) override {
        if (phase == Phase::FrameEnd) _onFrame({KindOfFrame(), Scene::Name(), _platform.FrameMilliseconds()});
    }

    static Frame::Kind KindOfFrame() {
        using enum Frame::Kind;
        // The order decides: a menu frame that still has a transition panel counts as Load, not
        // Menu.
        if (Scene::Name() == Vexa::SceneManager::kStartSceneName || Engine::Current().Foreground()) return Other;
        if (App::UI().HasTransitionPanel()) return Load;
        if (Scene::Name() == Vexa::SceneManager::MainSceneName) return Menu;
        return App::Battle().IsLevelPlaying() ? Play : Other;
    }

    const TimedPlatform& _platform;
    std::function<void(const Frame&)> _onFrame;
};

void VisitMenu(drive::Driver& driver) {
    driver.WaitForPanel("StartPanel");
    for (const char* button : {"TapToStart", "StoreTab", "EventTab", "SettingsTab", "HomeTab"}) {
        driver.WaitUntil(button, [&] { return driver.TryTap(button); });
        driver.Wait(kSecondsPerMenuPage);
    }
}

void WinChapter(drive::Driver& driver, int chapter) {
    int bigLevel = 0;
    for (const Vexa::Data::ChapterLevelData& level : App::Data().LoadChapterLevelList(chapter)) {
        // Starts a big level only when the ID changes. For IDs 1, 1, 2 the exchange yields 0, 1,
        // 1, so levels one and three start one and the second just continues. By the time of the
        // call bigLevel holds the new ID.
        if (std::exchange(bigLevel, level.BigLevelID) != level.BigLevelID) StartBigLevel(driver, chapter, bigLevel);
        WinLevel(driver);
    }
}

}  // namespace

void PlayCampaign(double framesPerSecond, const std::function<void(const Frame&)>& onFrame) {
    const drive::ScratchFolder folder;
    GameOptions options;
    options.dataDir = folder.Path();
    TimedPlatform platform(MakePlatformInfo(options));
    platform.SetFramesPerSecond(framesPerSecond);

    std::optional<Engine> engine;
    const auto launch = [&] {
        // A repeated launch destroys the old engine before it builds the next, so two never share
        // the platform.
        engine.emplace(platform, MakeGameRegistry());
        StartGame(options);
    };
    launch();
    drive::Driver driver(platform, launch);
    Enrich(driver);

    AddSystem(std::make_unique<FrameMeter>(platform, onFrame));
    VisitMenu(driver);
    for (const bool isActivity : {false, true}) {
        for (const auto& [chapter, levels] : App::Data().LoadChapterAndLevels(isActivity)) WinChapter(driver, chapter);
    }
}

}  // namespace bench
