#pragma once

#include <memory>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"

namespace engine {

// Owns every system and runs the frame. There is one at a time, and the static interfaces (Time, Scene, Input and
// the rest) speak to it.
class Engine {
public:
    // The platform must outlive the engine.
    Engine(Platform& platform, Registry registry);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Quits: the quit callbacks run, then the scene's objects are destroyed, then the persistent ones.
    ~Engine();

    static Engine& Current();

    void RunFrame();

    // Asks whoever runs the frames to stop.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    // Whether the app is in the background.
    bool IsPaused() const { return _isPaused; }

    Platform& GetPlatform() const { return _platform; }
    const Registry& Classes() const { return _registry; }

private:
    friend void detail::AdoptSystem(std::unique_ptr<System> system, System*& instance);

    struct OwnedSystem {
        std::unique_ptr<System> system;
        System** instance;
    };

    void ReadPlatformEvents();
    void SetPaused(bool paused);
    void RunPhysicsSteps();
    void Run(Phase phase);

    Platform& _platform;
    Registry _registry;
    std::vector<OwnedSystem> _systems;
    std::vector<PlatformEvent> _events;
    bool _isQuitRequested = false;
    bool _isPaused = false;
};

}  // namespace engine
