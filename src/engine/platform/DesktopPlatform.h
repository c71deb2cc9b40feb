#pragma once

#include <chrono>

#include "engine/platform/Calendar.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

class Engine;

// The real world: a window, the mouse or a touch screen, and the machine's clocks.
class DesktopPlatform : public Platform {
public:
    // The user's language, an id for this machine, and the app's folders below the user's data and cache folders.
    static PlatformInfo DescribeMachine(const std::string& appFolder);

    // Throws a GraphicsError when the window cannot be opened.
    DesktopPlatform(PlatformInfo info, const std::string& title, Vec2i size);

    // Runs and shows frames at the target rate, and none while minimised, until the window is closed, a signal asks
    // the program to end, or the game quits.
    void Run(Engine& engine);

    void BeginFrame(std::vector<PlatformEvent>& events) override;
    double Seconds() const override;
    std::int64_t LocalTicks() const override { return SystemLocalTicks(); }
    std::int64_t UtcTicks() const override { return SystemUtcTicks(); }
    std::uint64_t RandomSeed() const override { return _seed; }
    Vec2i WindowSize() const override { return _pixelSize; }
    void OpenUrl(const std::string& url) override;
    bool IsSimulated() const override { return false; }

private:
    using Clock = std::chrono::steady_clock;

    void WaitForNextFrame();
    void Take(const SDL_Event& event);
    void TakeMouse(PointerEvent::Kind kind, Vec2i point);
    void TakeFinger(PointerEvent::Kind kind, const SDL_Event& event);
    void TakeWindowChange(const SDL_Event& event);

    Window _window;
    Vec2i _pixelSize;
    std::uint64_t _seed;
    Clock::time_point _start = Clock::now();
    Clock::time_point _nextFrame = _start;
    std::vector<PlatformEvent> _pending;
    bool _isMinimised = false;
};

}  // namespace engine
