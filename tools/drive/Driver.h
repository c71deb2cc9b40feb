#pragma once

#include <functional>
#include <set>
#include <string>

#include "drive/Failure.h"
#include "engine/core/Ref.h"
#include "engine/platform/SimulatedPlatform.h"

namespace engine {
struct LogMessage;
}

namespace drive {

// Whether the message tells of an exception that nothing expected. The event bus logs its listeners' as errors.
bool IsException(const engine::LogMessage& message);

// A player's finger and patience: it runs the frames of a launched game, and touches it only through the platform.
// Points are the engine's screen points, from the bottom left corner. What does not hold throws a Failure.
class Driver : public engine::Tracked {
public:
    static constexpr double kPatience = 30.0;  // real seconds

    // `relaunch` ends the engine and launches the game anew, on the same platform.
    explicit Driver(engine::SimulatedPlatform& platform, std::function<void()> relaunch = {});

    // Does nothing once the game has quit.
    void RunFrame();
    bool HasQuit() const;
    void Relaunch();

    // All times are real seconds.
    void Wait(double seconds);
    // `what` names the condition for the failure's text.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, double timeout = kPatience);
    // Until the panel has entered or resumed, and takes touches.
    void WaitForPanel(const std::string& panelName, double timeout = kPatience);
    void WaitForScene(const std::string& sceneName, double timeout = kPatience);
    // An event counts from the start of the step before this one.
    void WaitForEvent(const std::string& eventName, double timeout = kPatience);
    void BeginStep();

    // Each of these runs the frames in which the game sees it.
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);
    // Fails when the widget is hidden, disabled or covered. Screen.h says how to write the path.
    void Tap(const std::string& path);
    // False, without running a frame, when it cannot be tapped just now.
    bool TryTap(const std::string& path);
    void TypeKey(engine::Key key);

    bool IsPressing() const { return _isPressing; }

private:
    void ListenToEvents();
    void SendPointer(engine::PointerEvent::Kind kind);

    engine::SimulatedPlatform& _platform;
    std::function<void()> _relaunch;
    engine::Vec2 _finger{};
    bool _isPressing = false;
    std::set<std::string> _eventsOfThisStep;
    std::set<std::string> _eventsOfLastStep;
};

}  // namespace drive
