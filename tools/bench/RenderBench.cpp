// What a frame of the showcase scene costs to draw, measured against the least that a frame can cost. The times are
// the processor time of all threads, which on a software renderer is all the work there is.
#include <benchmark/benchmark.h>

#include "app/GameRegistry.h"
#include "bench/Figure.h"
#include "bench/TexturedPass.h"
#include "engine/Engine.h"
#include "engine/platform/SimulatedPlatform.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Long enough for the particles and the trail to be at their fullest.
constexpr int kWarmUpFrames = 180;

void DrawTexturedPass(benchmark::State& state) {
    SimulatedPlatform platform({});
    const Engine engine(platform, Registry::WithEngineClasses());
    const bench::TexturedPass pass;
    for (auto _ : state) pass.Draw();
}

void DrawShowcase(benchmark::State& state) {
    SimulatedPlatform platform({});
    Engine engine(platform, MakeGameRegistry());
    Scene::LoadNow("Dev/Showcase");
    for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.RunFrame();

    state.counters["drawCalls"] = Graphics::Draw().drawCalls;
    for (auto _ : state) Graphics::Draw();
}

void OnAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(15);
}

BENCHMARK(DrawTexturedPass)->Apply(OnAllThreads);
BENCHMARK(DrawShowcase)->Apply(OnAllThreads);

const bench::Figure kFigures[] = {
    bench::Figure::Ratio("The showcase at 540x960 with bloom, against one textured pass", "DrawShowcase",
                         "DrawTexturedPass", 12),
    bench::Figure::Count("Draw calls in the showcase", "DrawShowcase", "drawCalls", 150),
};

}  // namespace
