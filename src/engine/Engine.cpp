/*
 * Owns the systems and drives each frame through them: platform events first, then the clock, then
 * either the game or the foreground that suspends it, and last the removal of what has died.
 * Systems are kept in the order in which they were made and destroyed in reverse. Whether the game
 * is suspended is settled while events are read, so it stays fixed for the rest of the frame.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/animation/TweenPlayer.h"
#include "engine/content/Library.h"
#include "engine/platform/InputState.h"
#include "engine/platform/Log.h"
#include "engine/render/GizmoOverlay.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

Engine* current = nullptr;

// Routines go first: their locals may still point into the dead.
void ReleaseTheDead() {
    GetSystem<Scheduler>().Sweep();
    GetSystem<World>().ReleaseMemory();
}

}  // namespace

// The address of the caller's pointer is kept beside the system, so that the destructor can clear
// it and a later engine can make its own.
void detail::AdoptSystem(std::unique_ptr<System> system, System*& instance) {
    if (instance) throw std::logic_error("The engine has such a system already");
    instance = Engine::Current()._systems.emplace_back(std::move(system), &instance).system.get();
}

Engine::Engine(Platform& platform, Registry registry) : _platform(platform), _registry(std::move(registry)) {
    if (current) throw std::logic_error("An engine is running already");
    // This has to precede the first GetSystem, since a new system is adopted through Current().
    current = this;
    Log::SetEnabled(true);

    // Made first, so that they outlast every system that leans on them.
    GetSystem<FrameClock>().realNow = platform.Seconds();
    GetSystem<World>();
    GetSystem<Scheduler>();
    GetSystem<Library>();
    if (_platform.Info().isDevMode) GetSystem<GizmoOverlay>();  // It listens for its key from now on.
}

Engine::~Engine() {
    GetSystem<World>().Quit();
    ReleaseTheDead();
    while (!_systems.empty()) {
        // The system leaves the list and its pointer is cleared before it dies at the end of the
        // loop body. Those made earlier are still there for its destructor to use.
        OwnedSystem last = std::move(_systems.back());
        _systems.pop_back();
        *last.instance = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

void Engine::RunFrame() {
    ReadPlatformEvents();
    GetSystem<FrameClock>().BeginFrame(_platform.Seconds(), _isSuspended);
    if (_isSuspended) {
        RunForeground();
    } else {
        RunGame();
    }
    GetSystem<World>().DestroyDoomed();
    ReleaseTheDead();
    Run(Phase::FrameEnd);
}

void Engine::Suspend(Object& foreground) {
    // Nothing else changes yet: the present frame runs to its end as a game frame, and
    // RefreshPause notices the foreground at the next.
    _foreground = foreground;
}

void Engine::RunGame() {
    World& world = GetSystem<World>();
    Scheduler& scheduler = GetSystem<Scheduler>();

    GetSystem<SceneLoader>().FinishLoad();
    Run(Phase::Input);

    world.RunStarts();
    // Objects have had their start before the first physics step, and the steps come before the
    // frame callbacks.
    RunPhysicsSteps();
    world.Run(World::Tick::Frame);
    scheduler.RunFrame();
    GetSystem<TweenPlayer>().RunFrame();
    Run(Phase::Animate);
    world.Run(World::Tick::LateFrame);

    Run(Phase::Layout);
    Run(Phase::Effects);
    Run(Phase::Draw);

    scheduler.RunEndOfFrame();
}

void Engine::RunForeground() {
    World& world = GetSystem<World>();

    Run(Phase::Input);
    world.RunStarts();
    // Input or a start may have destroyed the foreground within this very frame.
    if (_foreground) world.RunFrameOf(*_foreground);
    GetSystem<TweenPlayer>().RunFrame();
    Run(Phase::Layout);
    Run(Phase::Draw);
}

void Engine::ReadPlatformEvents() {
    InputState& input = GetSystem<InputState>();
    input.BeginFrame();
    _events.clear();
    _platform.BeginFrame(_events);
    // Catches a foreground that was set or destroyed since the last frame, even if no event
    // arrives.
    RefreshPause();

    for (const PlatformEvent& event : _events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) input.Add(*pointer);
        if (const auto* key = std::get_if<KeyEvent>(&event)) input.Add(*key);
        if (const auto* pause = std::get_if<PauseEvent>(&event)) {
            _isInBackground = pause->isPaused;
            // Refreshed at each event, so a pause and a return in one batch are both announced.
            RefreshPause();
        }
        if (std::holds_alternative<QuitEvent>(event)) RequestQuit();
    }
}

// Each notice goes out on a change alone. If the game is suspended while already in the
// background, the tweens are held, but the world hears of no second pause.
void Engine::RefreshPause() {
    const bool suspended = static_cast<bool>(_foreground);
    if (std::exchange(_isSuspended, suspended) != suspended) GetSystem<TweenPlayer>().HoldPresentTweens(suspended);

    const bool paused = _isInBackground || _isSuspended;
    if (std::exchange(_isPaused, paused) != paused) GetSystem<World>().NotifyPause(paused);
}

// Runs as many steps as the clock grants, perhaps none, and interpolates once after them.
void Engine::RunPhysicsSteps() {
    World& world = GetSystem<World>();
    FrameClock& clock = GetSystem<FrameClock>();
    while (clock.BeginStep()) {
        world.Run(World::Tick::PhysicsStep);
        Run(Phase::PhysicsStep);
        clock.EndStep();
        world.RunStarts();  // of what the step has made
    }
    Run(Phase::Interpolate);
}

// A system made during the loop lands at the end of the list and still gets this phase, as the
// size is read anew each round.
void Engine::Run(Phase phase) {
    // By index: a system may be the first to use another.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        Guarded("the engine", [&] { _systems[i].system->Run(phase); });
    }
}

}  // namespace engine
