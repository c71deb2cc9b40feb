// What the player feels: the launch, every level of the campaign as it is played, and a game left minimised.
#include <algorithm>
#include <map>
#include <numeric>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/GameRegistry.h"
#include "app/Launch.h"
#include "bench/Campaign.h"
#include "bench/Figure.h"
#include "bench/Probe.h"
#include "bench/TexturedPass.h"
#include "drive/ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/DesktopPlatform.h"

using namespace bench;
using namespace engine;

namespace {

using Values = std::vector<double>;

double Mean(const Values& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

template <int Percent>
double Percentile(const Values& values) {
    Values sorted = values;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * Percent / 100];
}

// One quantity, as it was in the frames of each scene.
class Samples {
public:
    void Add(const Frame& frame, double value) { _byScene[frame.scene].push_back(value); }

    void ReportWorstScene(std::string_view counter, double (*summarise)(const Values&)) const {
        const auto worst =
            std::ranges::max_element(_byScene, {}, [&](const auto& scene) { return summarise(scene.second); });
        Probe::Report(counter, summarise(worst->second), worst->first);
    }

private:
    std::map<std::string, Values> _byScene;
};

void MeasureLogic() {
    constexpr double kFramesPerSecond = 120;
    Samples times;
    PlayCampaign(kFramesPerSecond, [&](const Frame& frame) {
        if (frame.kind == Frame::Kind::Play) times.Add(frame, frame.milliseconds);
    });
    times.ReportWorstScene("mean", Mean);
    times.ReportWorstScene("p99", Percentile<99>);
}

// Draws the campaign into a window. Drawing every frame would take a quarter of an hour, so after a scene's first
// frames it draws only some, and each of those pays for all the first uses since the last.
class CampaignViewer {
public:
    static constexpr double kFramesPerSecond = 60;

    void View(const Frame& frame) {
        _frames = std::exchange(_scene, frame.scene) == frame.scene ? _frames + 1 : 0;
        const bool isArriving = _frames < kArrivalFrames;
        double stall = frame.milliseconds;
        if (isArriving || _frames % kFramesPerPicture == 0) stall += Draw(frame);
        const bool isLevelArriving = isArriving && frame.scene.starts_with("Levels/");
        if (frame.kind == Frame::Kind::Load || isLevelArriving) _loadStalls.Add(frame, stall);
        if (frame.kind == Frame::Kind::Play) _playStalls.Add(frame, stall);
    }

    void Report() const {
        _levelCosts.ReportWorstScene("levelCost", Percentile<50>);
        _menuCosts.ReportWorstScene("menuCost", Percentile<50>);
        _drawCalls.ReportWorstScene("drawCalls", Percentile<100>);
        _loadStalls.ReportWorstScene("loadStall", Percentile<100>);
        _playStalls.ReportWorstScene("playStall", Percentile<100>);
    }

private:
    static constexpr int kFramesPerPicture = 50;
    static constexpr int kArrivalFrames = 16;

    // Returns how long the game's own thread worked on it. That is where shaders, glyphs and sprites are made.
    double Draw(const Frame& frame) {
        const double processStart = ProcessMilliseconds();
        const double threadStart = ThreadMilliseconds();
        _drawCalls.Add(frame, gl::Pipeline::Get().DrawToWindow().drawCalls);
        gl::Pipeline::Get().GetDevice().WaitUntilDrawn();
        const double threadTime = ThreadMilliseconds() - threadStart;
        const double processTime = ProcessMilliseconds() - processStart;

        if (_frames < kArrivalFrames) return threadTime;  // first uses would distort a short level's usual cost
        if (frame.kind == Frame::Kind::Play) _levelCosts.Add(frame, processTime / PassMilliseconds());
        if (frame.kind == Frame::Kind::Menu) _menuCosts.Add(frame, processTime / PassMilliseconds());
        return threadTime;
    }

    // Taken beside each picture, so that both meet the same load on the machine.
    double PassMilliseconds() {
        if (!_pass) _pass.emplace();
        _pass->Draw();  // into the processor's cache, as when it is measured alone
        const double start = ProcessMilliseconds();
        _pass->Draw();
        return ProcessMilliseconds() - start;
    }

    std::optional<TexturedPass> _pass;
    std::string _scene;
    int _frames = 0;  // in this scene
    Samples _levelCosts;
    Samples _menuCosts;
    Samples _drawCalls;
    Samples _loadStalls;
    Samples _playStalls;
};

// A simulated game is silent, but the real one has its sounds at hand and music playing.
std::unique_ptr<AudioDevice> PlayLongestSound() {
    std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    device->Play(std::ranges::max(AudioClip::All(), {}, &AudioClip::Length), AudioGroup::Music, 1.0f, true);
    return device;
}

void MeasureDrawing() {
    Window window("Vexa", GameOptions().size);
    for (int frame = 0; frame < 2; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
    }
    const double emptyWindow = PeakMegabytes();

    CampaignViewer viewer;
    std::unique_ptr<AudioDevice> sounds;
    PlayCampaign(CampaignViewer::kFramesPerSecond, [&](const Frame& frame) {
        if (!sounds) sounds = PlayLongestSound();
        sounds->Trim();
        viewer.View(frame);
    });
    viewer.Report();
    Probe::Report("megabytes", PeakMegabytes());
    Probe::Report("memory", PeakMegabytes() / emptyWindow);
}

// Notes the real game's first picture, minimises it once the menu is up, and quits after a while.
class Onlooker final : public System {
    static constexpr int kFramesShown = 120;
    static constexpr double kSecondsMinimised = 2.0;

    void Run(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        if (++_frames == 1) Probe::Report("firstPicture", SecondsSinceLaunch());
        if (_frames == kFramesShown) SDL_HideWindow(SDL_GL_GetCurrentWindow());
        if (Engine::Current().IsPaused() && !_watcher.joinable()) _watcher = std::jthread(WatchAndQuit);
    }

    static void WatchAndQuit() {
        const double start = ProcessMilliseconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kSecondsMinimised));
        Probe::Report("minimised", (ProcessMilliseconds() - start) / (kSecondsMinimised * 1e3) * 100);
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    }

    int _frames = 0;
    std::jthread _watcher;
};

void MeasureLaunch() {
    const drive::ScratchFolder folder;
    GameOptions options;
    options.dataDir = folder.Path();
    DesktopPlatform platform(MakePlatformInfo(options), "Vexa", options.size);
    Engine engine(platform, MakeGameRegistry());
    StartGame(options);
    AddSystem(std::make_unique<Onlooker>());
    platform.Run(engine);
}

const Probe kLogic("logic", MeasureLogic);
const Probe kDrawing("drawing", MeasureDrawing);
const Probe kLaunch("launch", MeasureLaunch);

void CampaignLogic(benchmark::State& state) {
    kLogic.Run(state);
}

void CampaignDrawing(benchmark::State& state) {
    kDrawing.Run(state);
}

// As on the day of installing, when the driver remembers no shader.
void FirstCampaignDrawing(benchmark::State& state) {
    kDrawing.Run(state, "MESA_SHADER_CACHE_DISABLE=true");
}

void Launch(benchmark::State& state) {
    kLaunch.Run(state);
}

BENCHMARK(CampaignLogic)->Iterations(1);
BENCHMARK(CampaignDrawing)->Iterations(1);
BENCHMARK(FirstCampaignDrawing)->Iterations(1);
BENCHMARK(Launch)->Iterations(1);

// Two frames at 60 a second.
constexpr double kVisibleHitch = 33;

const Figure kFigures[] = {
    Figure::Count("Logic and physics in the heaviest level: mean ms", "CampaignLogic", "mean", 0.4),
    Figure::Count("Logic and physics in the heaviest level: 99th percentile, ms", "CampaignLogic", "p99", 2),
    Figure::Count("Drawing the heaviest level, in textured passes", "CampaignDrawing", "levelCost", 12),
    Figure::Count("Drawing the menu, in textured passes", "CampaignDrawing", "menuCost", 12),
    Figure::Count("Most draw calls in any level or menu", "CampaignDrawing", "drawCalls", 150),
    Figure::Count("Longest frame of a load, ms", "CampaignDrawing", "loadStall", 50),
    Figure::Count("Longest frame of play, ms", "CampaignDrawing", "playStall", kVisibleHitch),
    Figure::Count("Longest frame of play with no shader cache, ms", "FirstCampaignDrawing", "playStall", kVisibleHitch),
    Figure::Count("Peak memory, in empty windows", "CampaignDrawing", "memory", 1.5),
    Figure::Count("Seconds from launch to the first picture", "Launch", "firstPicture", 0.5),
    // The audio thread keeps mixing silence.
    Figure::Count("Percent of one core while minimised", "Launch", "minimised", 2),
};

}  // namespace
