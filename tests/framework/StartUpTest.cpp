// Start-up, scene changes, settings, the log file and shutdown.
#include <filesystem>

#include <gmock/gmock.h>

#include "data/settings/GlobalData.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/log/LogFile.h"
#include "framework/scene/SceneControllers.h"
#include "framework/scene/SceneManager.h"
#include "framework/settings/SetManager.h"
#include "framework/settings/SetResolution.h"
#include "framework/ui/UIManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa", at 0 and at 1. An empty part matches at each position and once at the end, and the loop
// still finishes.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class StartUpTest : public GameTest {
protected:
    // The order of a directory listing is unspecified, so an index is meaningful only while there
    // is a single log. With more, compare counts or search them all.
    std::vector<std::string> LogFiles() const {
        std::vector<std::string> texts;
        for (const auto& file : fs::directory_iterator(platformInfo.cacheFolder + "/Log")) {
            texts.push_back(files::Read(file.path()).value());
        }
        return texts;
    }
};

TEST_F(StartUpTest, BootsThroughBothPanelsToTheMenuAndItsMusic) {
    EXPECT_TRUE(App::UI().GetPanel("InitPanel"));
    EXPECT_TRUE(RunUntil([] { return App::UI().HasTransitionPanel(); }));
    BootToMenu();

    EXPECT_FALSE(App::UI().GetPanel("InitPanel"));
    EXPECT_TRUE(App::Scene().GetController<Controller::MainSceneController>());
    // GetController casts the current controller, so asking for the one of a scene that has been
    // left throws instead of returning null.
    EXPECT_THROW(App::Scene().GetController<Controller::InitSceneController>(), std::bad_cast);
    EXPECT_TRUE(Scene::Find("MenuBGM")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(Raised(EventNames::App::Install).size(), 1u);
    EXPECT_THAT(Raised(EventNames::App::SceneChanged), ElementsAre(EventArguments{"Start", "MainUI_Design 1"}));
}

TEST_F(StartUpTest, EachRunHasALogFileFromStartUpToShutdown) {
    Log::Warning("careful");
    // The engine is stopped before the log is read, so that the shutdown lines are in the file.
    StopEngine();
    EXPECT_FALSE(App::IsInit());

    const std::string log = LogFiles().at(0);
    // The caret ties the pattern to the start of the file: a date, a time with a four-digit
    // fraction, and then the tag.
    EXPECT_THAT(log, ContainsRegex("^[0-9]{4}-[0-9-]{5} [0-9:]{8}\\.[0-9]{4} \\[Log\\] "));
    EXPECT_THAT(log, HasSubstr("[管理器注册初始化]\n检查点:\nVexa.AdsManager 注册 时间 : "));
    // Registration and initialisation each write one line per manager, so 16 managers give 32
    // lines here and 16 shutdown lines below. Adding a manager changes both numbers.
    EXPECT_EQ(Occurrences(log, " 注册 时间") + Occurrences(log, " 初始化 时间"), 32);
    EXPECT_THAT(log, HasSubstr("[Warning] careful\n"));
    EXPECT_EQ(Occurrences(log, " 关闭 时间"), 16);
    // DataManager has to outlast AnalyticsManager, so the order of the shutdown lines matters as
    // well as their number.
    EXPECT_LT(log.find("Vexa.AnalyticsManager 关闭"), log.find("Vexa.DataManager 关闭"));

    Launch();
    EXPECT_EQ(LogFiles().size(), 2u);
}

TEST_F(StartUpTest, TheLogDropsAFloodAndDoesWithoutItsFolder) {
    const std::string path = scratchFolder + "/flood.log";
    LogFile file(path);
    // The lines are queued before the worker exists. Nothing drains the queue meanwhile, so the
    // number kept does not depend on thread timing: 101 of 150 are written and 49 dropped.
    for (int i = 0; i < 150; ++i) file.OnLogReceived({LogType::Log, "line"});
    std::thread worker(&LogFile::OnWorkLoop, &file);
    EXPECT_TRUE(file.Stop(std::chrono::seconds(10)));
    // The thread holds a plain pointer to file and must be joined before either local goes out of
    // scope; destroying a joinable std::thread ends the process.
    worker.join();
    EXPECT_EQ(Occurrences(files::Read(path).value(), "line\n"), 101);

    // The cache folder now names a regular file, so no Log folder can be made below it. Start-up
    // has to report that and carry on.
    platformInfo.cacheFolder = path;
    Relaunch();
    EXPECT_TRUE(WasLogged("LogManager 启动异常:"));
    EXPECT_TRUE(App::IsInit());
}

TEST_F(StartUpTest, AMissingManagerStopsStartUpBeforeAnyPass) {
    std::string scene = content::ReadFile("scenes/Start.yaml");
    // The inserted "# " turns the rest of that line into a YAML comment, which takes SetManager
    // out of the scene. If the name were not in the file, insert would throw at npos, so the test
    // cannot pass by changing nothing.
    WriteContent("scenes/Start.yaml", scene.insert(scene.find("SetManager"), "# "));
    Relaunch();
    EXPECT_TRUE(TakeError("SetManager is not exist."));
    EXPECT_FALSE(App::IsInit());
    // PoolRoot is missing because start-up gave up before the managers had their turn.
    EXPECT_FALSE(Scene::Find("PoolRoot"));
}

TEST_F(StartUpTest, AFailedRegistrationIsNamedAndNothingIsShutDown) {
    // The duplicate TypeName makes ResourceManager throw while it registers. The log must name
    // both the cause and the manager.
    WriteContent("assets/AssetBundle/ElementResources.yaml", "Elements: [{TypeName: UI}, {TypeName: UI}]");
    Relaunch();
    EXPECT_TRUE(TakeError("the type UI is listed twice"));
    EXPECT_TRUE(WasLogged("Vexa.ResourceManager OnRegist Exception:"));
    EXPECT_FALSE(App::IsInit());

    StopEngine();
    const auto hasShutDown = [](const std::string& log) { return Occurrences(log, "管理器关闭") > 0; };
    // Two logs exist by now. The failed run's log must lack the shutdown heading, because its
    // managers never finished starting.
    EXPECT_EQ(std::ranges::count_if(LogFiles(), hasShutDown), 1);  // the fixture's own run
}

TEST_F(StartUpTest, ASecondGameManagerDestroysItself) {
    const Ref<GameManager> first = GameManager::Instance();
    // Spawn hands back a Ref that is already false: the second manager is destroyed before the
    // call returns, and the first stays the instance.
    EXPECT_FALSE(Spawn("GameManager: {}"));
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_TRUE(App::IsInit());
}

using SceneChangeTest = GameTest;

TEST_F(SceneChangeTest, TheArchiveIsSavedBetweenTheOldSceneAndTheLoad) {
    OpenScene("Dev/Empty");
    // With the old archive deleted, the file checks in the callbacks can pass only if this load
    // has written a new one.
    fs::remove(GlobalData::DataPAPath());
    std::vector<std::string> steps;
    const auto note = [&steps](std::string step) {
        // step is captured by copy because the parameter is gone when the action runs; steps is
        // captured by reference and has to outlive the load.
        return Action<>::Unowned([&steps, step] {
            steps.push_back(fmt::format("{} in {}, {}", step, Scene::Name(), App::UI().HasTransitionPanel()));
            EXPECT_TRUE(fs::exists(GlobalData::DataPAPath()));
        });
    };

    // The arguments are passed as complete, start, end, but they run as start, end, complete.
    // Start still sees the old scene, end sees the new one behind the panel, and complete comes
    // after the panel has gone.
    App::Scene().LoadLottery(note("complete"), note("start"), note("end"));
    RunFrames(2);
    EXPECT_TRUE(steps.empty()) << "the load panel is still entering";
    // An ASSERT, since the exact comparison below means little if the load never finished.
    ASSERT_TRUE(RunUntil([&] { return steps.size() == 3; }));
    EXPECT_THAT(steps, ElementsAre("start in Dev/Empty, true", "end in Chest, true", "complete in Chest, false"));

    steps.clear();
    // Reloading the open scene is a full change too: the old controller is terminated and the
    // event names Chest on both sides. It completes within one RunFrames call.
    App::Scene().LoadSceneAsync("Chest", note("complete"), {}, {}, "");
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("complete in Chest, false"));
    EXPECT_TRUE(WasLogged("LotterySceneController Terminate"));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Raised(EventNames::App::SceneChanged).back(), (EventArguments{"Chest", "Chest"}));
}

TEST_F(SceneChangeTest, ALoadWaitsForTheOneThatHasThePanel) {
    OpenScene("Dev/Empty");
    // The event of opening the scene is dropped so that the list below holds just the two loads.
    ForgetEvents();
    App::Scene().LoadLottery();
    // This is asked for while the first load has the panel. It must be neither lost nor run at
    // once, so Chest is reached first and is then the scene that is left.
    App::Scene().LoadMain({}, {}, {}, "LoadPanel");
    BootToMenu();
    EXPECT_THAT(Raised(EventNames::App::SceneChanged),
                ElementsAre(EventArguments{"Dev/Empty", "Chest"}, EventArguments{"Chest", "MainUI_Design 1"}));
}

TEST_F(SceneChangeTest, ASceneWithoutAControllerEndsTheLoad) {
    OpenScene("Dev/Empty");
    ForgetEvents();
    // The scene holds one plain object and no controller. The load ends with an error and
    // announces no scene change.
    WriteContent("scenes/Bare.yaml", "- name: Nobody");
    App::Scene().LoadSceneAsync("Bare");
    RunFor(3.0);
    EXPECT_TRUE(TakeError("Bare 场景中没有SceneController"));
    EXPECT_TRUE(Raised(EventNames::App::SceneChanged).empty());
}

using SettingsTest = GameTest;

TEST_F(SettingsTest, AFirstRunStoresEveryDefault) {
    using Keys = SetManager::Keys;
    const std::pair<const char*, int> defaults[] = {
        {Keys::GraphicLevel, 2}, {Keys::Audio, 1},       {Keys::HighFPS, 1},     {Keys::SSAO, 0},
        {Keys::SquintMode, 1},   {Keys::DisplayAxis, 1}, {Keys::ReverseAxis, 0}, {Keys::FPSDisplay, 0},
        {Keys::Shadow, 1},       {Keys::Bloom, 1},       {Keys::HDR, 1},
    };
    for (const auto& [key, value] : defaults) {
        EXPECT_TRUE(App::Set().ExistSetting(key)) << key;
        // The fallback of -1 is none of the defaults, so a key that was never stored cannot pass
        // for one.
        EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
    }
    EXPECT_TRUE(App::Set().ExistSetting(Keys::AppVersion));
    EXPECT_EQ(App::Set().AppVersion(), "");
    EXPECT_TRUE(App::Set().Audio() && App::Set().SquintMode() && App::Set().DisplayAxis() && App::Set().HDR());
    EXPECT_FALSE(App::Set().ReverseAxis() || App::Set().FPSDisplay() || App::Set().SSAO());
}

TEST_F(SettingsTest, ChangesApplyAnnounceThemselvesAndLast) {
    EXPECT_EQ(App::Set().GraphicLevel(), 2);
    EXPECT_EQ(Time::TargetFrameRate(), 120);
    EXPECT_TRUE(App::Set().IsVersionDiff());

    App::Set().SetHighFPS(false);
    App::Set().SetShadow(false);
    App::Set().SetSSAO(true);
    App::Set().RefreshVersion();
    // Store writes the raw value and raises no event, which is why the log below has three
    // entries. The 5 takes effect after the relaunch, where it counts as off and mutes the mixer.
    App::Set().Store(SetManager::Keys::Audio, 5);
    EXPECT_THAT(EventLog(), ElementsAre("Set.HighFPS", "Set.Shadow", "Set.SSAO"));
    // The event carries false although true was passed, and the setting also reads false after the
    // relaunch.
    EXPECT_THAT(Raised(EventNames::Set::SSAO), ElementsAre(EventArguments{false}));
    EXPECT_EQ(Time::TargetFrameRate(), 30);

    // Running a frame is enough to get the preferences onto the disk, with no shutdown needed.
    RunFrames();
    EXPECT_THAT(files::Read(platformInfo.dataFolder + "/preferences.json").value(), HasSubstr(platformInfo.appVersion))
        << "a run that is killed now must not be upgraded again";

    Relaunch();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FALSE(Graphics::HasShadows());
    EXPECT_FALSE(App::Set().SSAO());
    EXPECT_FALSE(App::Set().IsVersionDiff());
    EXPECT_EQ(Mixer::MasterVolume(), 0.0f) << "only 1 is on";
}

// A graphics level's render width, and the fixed width of a scene's own, are a portrait phone's. In any window they
// go across the shorter side.
TEST_F(SettingsTest, TheRenderWidthGoesAcrossTheWindowsShorterSide) {
    BootToMenu();
    struct Row {
        Vec2i window;
        int level;
        Vec2i levelSize, fixedWidth;
    };
    // The shorter side gets the level's width and the longer one follows in proportion, cut down
    // to a whole number. For 1170x2532 at level 2, 2532 * 540 / 1170 is 1168.6, which gives 1168.
    // For 1920x1080, 1920 * 540 / 1080 gives 960.
    const Row rows[] = {
        {{540, 960}, 2, {540, 960}, {720, 1280}},    {{1080, 2340}, 2, {540, 1170}, {720, 1560}},
        {{1080, 2340}, 0, {360, 780}, {720, 1560}},  {{1170, 2532}, 3, {720, 1558}, {720, 1558}},
        {{1170, 2532}, 2, {540, 1168}, {720, 1558}}, {{800, 800}, 2, {540, 540}, {720, 720}},
        {{1280, 720}, 2, {960, 540}, {1280, 720}},   {{1920, 1080}, 2, {960, 540}, {1280, 720}},
        {{1920, 1080}, 4, {640, 360}, {1280, 720}},  {{2532, 1170}, 2, {1168, 540}, {1558, 720}},
    };
    for (const auto& [window, level, levelSize, fixedWidth] : rows) {
        platform->SetWindowSize(window);
        // The row before left the fixed width of 720 in force, so setting the level must apply its
        // own width again even when the number is unchanged.
        App::Set().SetGraphicLevel(level);
        EXPECT_EQ(Graphics::RenderSize(), levelSize) << window.x << "x" << window.y << " at level " << level;
        Spawn("SetResolution: {}");
        EXPECT_EQ(Graphics::RenderSize(), fixedWidth) << window.x << "x" << window.y;
    }
}

TEST_F(SettingsTest, TheFrameTimeDisplayAndTheResolutionFollowTheWindow) {
    platform->SetWindowSize({1080, 2340});
    Spawn("SetResolution: {}");
    EXPECT_EQ(Graphics::RenderSize(), Vec2i(720, 1560));

    App::Set().SetFPSDisplay(true);
    // Switching on twice must not make a second display. One would still be found after the single
    // switch-off below.
    App::Set().SetFPSDisplay(true);
    RunFor(2.0);
    const Ref<Text> label = Scene::Find("FPSDisplay/Label")->GetComponent<Text>();
    // A frame of 1/60 second is 16.67 ms, shown with one decimal.
    EXPECT_EQ(label->GetText(), "16.7 ms (60 fps)");
    EXPECT_FLOAT_EQ(label->FontSize(), 46.0f);

    App::Set().SetFPSDisplay(false);
    RunFrames();
    EXPECT_FALSE(Scene::Find("FPSDisplay"));
}

}  // namespace
