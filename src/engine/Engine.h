#pragma once

#include <memory>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"

namespace engine {

class Object;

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
    // Whether the app is in the background or suspended.
    bool IsPaused() const { return _isPaused; }

    // Puts `foreground` in front of the game, as a phone does with another program's screen, from the next frame
    // until that object has been destroyed. Meanwhile the game is told that it is paused and stands still; only the
    // foreground's frame callbacks and the tweens begun since run, and only it takes touches.
    void Suspend(Object& foreground);
    // Empty unless the game is suspended.
    Ref<Object> Foreground() const { return _foreground; }

    Platform& GetPlatform() const { return _platform; }
    const Registry& Classes() const { return _registry; }

private:
    friend void detail::AdoptSystem(std::unique_ptr<System> system, System*& instance);

    struct OwnedSystem {
        std::unique_ptr<System> system;
        System** instance;
    };

    void ReadPlatformEvents();
    void RefreshPause();
    void RunGame();
    void RunForeground();
    void RunPhysicsSteps();
    void Run(Phase phase);

    Platform& _platform;
    Registry _registry;
    std::vector<OwnedSystem> _systems;
    std::vector<PlatformEvent> _events;
    bool _isQuitRequested = false;
    bool _isInBackground = false;
    bool _isSuspended = false;
    bool _isPaused = false;
    Ref<Object> _foreground;
};

}  // namespace engine
