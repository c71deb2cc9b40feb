/*
 * Plays the game by sending pointer and key events to the simulated platform and running engine
 * frames until a condition holds. Press, Move and Release all go through SendPointer, and the
 * waits all go through RunFrame, so the game moves on inside these calls. Event names gathered by
 * the bus listener are kept for two steps, which BeginStep shifts along. Relaunch has to subscribe
 * to the bus again.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "drive/Screen.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/IUIPanel.h"

using namespace engine;

namespace drive {
namespace {

// Frame lengths do not add up exactly, and one second must not take 61 frames.
constexpr double kClockSlack = 1e-6;

}  // namespace

bool IsException(const LogMessage& message) {
    return message.type == LogType::Exception || message.text.find("事件调用异常") != std::string::npos;
}

Driver::Driver(SimulatedPlatform& platform, std::function<void()> relaunch)
    : _platform(platform), _relaunch(std::move(relaunch)) {
    ListenToEvents();
}

void Driver::ListenToEvents() {
    Vexa::App::Event().onRaised.Add(
        this, [this](std::string_view name, const std::vector<Vexa::EventValue>&) { _eventsOfThisStep.emplace(name); });
}

void Driver::RunFrame() {
    if (!HasQuit()) Engine::Current().RunFrame();
}

bool Driver::HasQuit() const {
    return Engine::Current().IsQuitRequested();
}

void Driver::Relaunch() {
    if (!_relaunch) throw Failure("the game cannot be launched again from here");
    _relaunch();
    // The old subscription was to the bus of the game that has ended. Recorded names and the
    // finger's state carry over.
    ListenToEvents();
}

void Driver::Wait(double seconds) {
    const double end = _platform.Seconds() + seconds - kClockSlack;
    while (_platform.Seconds() < end && !HasQuit()) RunFrame();
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, double timeout) {
    const double end = _platform.Seconds() + timeout - kClockSlack;
    // The condition is tested before the quit and the clock, so one that holds already succeeds
    // without a frame, even with a timeout of 0 or after a quit.
    while (!condition()) {
        if (HasQuit()) throw Failure("the game quit while waiting for {}", what);
        if (_platform.Seconds() >= end) throw Failure("waited {} s for {}", timeout, what);
        RunFrame();
    }
}

void Driver::WaitForPanel(const std::string& panelName, double timeout) {
    const auto isReady = [&](Ref<Vexa::UI::IUIPanel> panel) {
        return panel->ElementName() == panelName && panel->IsInteractable();
    };
    WaitUntil(
        "the panel " + panelName, [&] { return std::ranges::any_of(ShownPanels(), isReady); }, timeout);
}

void Driver::WaitForScene(const std::string& sceneName, double timeout) {
    WaitUntil(
        "the scene " + sceneName, [&] { return Scene::Name() == sceneName; }, timeout);
}

void Driver::WaitForEvent(const std::string& eventName, double timeout) {
    const auto wasRaised = [&] {
        return _eventsOfLastStep.contains(eventName) || _eventsOfThisStep.contains(eventName);
    };
    WaitUntil("the event " + eventName, wasRaised, timeout);
}

void Driver::BeginStep() {
    // A tap that raises an event fills the current set; the next step moves it here, so an `until
    // event` right after the tap still finds it. One step later it is dropped.
    _eventsOfLastStep = std::exchange(_eventsOfThisStep, {});
}

void Driver::Press(Vec2 point) {
    if (_isPressing) throw Failure("the finger is down already");
    _isPressing = true;
    _finger = point;
    SendPointer(PointerEvent::Kind::Down);
}

void Driver::Move(Vec2 point) {
    if (!_isPressing) throw Failure("the finger is not down");
    _finger = point;
    SendPointer(PointerEvent::Kind::Move);
}

void Driver::Release() {
    if (!_isPressing) throw Failure("the finger is not down");
    // The state changes even when the game has quit and nothing is sent, so a drag cut short by a
    // quit can still end with Release.
    _isPressing = false;
    SendPointer(PointerEvent::Kind::Up);
}

void Driver::Tap(Vec2 point) {
    // Down and Up each get a frame of their own, so a tap takes two.
    Press(point);
    Release();
}

void Driver::Tap(const std::string& path) {
    Tap(PointToTap(path));
}

bool Driver::TryTap(const std::string& path) {
    for (const Ref<Object>& widget : FindWidgets(path)) {
        if (const auto point = Ui::FindReach(*widget).point) {
            Tap(*point);
            return true;
        }
    }
    return false;
}

void Driver::TypeKey(Key key) {
    for (const bool isDown : {true, false}) {
        // The down may quit the game, so the test is repeated for the up.
        if (!HasQuit()) _platform.Send(KeyEvent{key, isDown});
        RunFrame();
    }
}

void Driver::SendPointer(PointerEvent::Kind kind) {
    if (!HasQuit()) _platform.Send(PointerEvent{.kind = kind, .position = _finger});
    RunFrame();
}

}  // namespace drive
