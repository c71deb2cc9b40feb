#pragma once

#include "drive/Driver.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "support/EngineTest.h"

// Runs the whole game. Each test begins just after the start scene has started the sixteen managers, before the
// first frame; frames that run then boot the game on to its menu, as they do for a player.
class GameTest : public EngineTest {
protected:
    using EventArguments = std::vector<Vexa::EventValue>;

    GameTest();

    // A fixture that prepares files or preferences first overrides this, and calls Launch when it is ready.
    void SetUp() override { Launch(); }
    void TearDown() override;

    // Starts the engine anew and loads the start scene. Preferences set after a StartEngine are kept.
    // `prepare` runs between the two, to choose an ad mode or to stand in for a service.
    void Launch(const std::function<void()>& prepare = {});
    // Quits as closing the window does, and launches again with the same data folder.
    void Relaunch() { Launch(); }

    // These run frames until the scene has started and the load panel is gone.
    void BootToMenu();
    // Boots first if need be. "Dev/Empty" is a stage with nothing on it.
    void OpenScene(const std::string& name);

    // The player's finger. These throw a drive::Failure for what does not hold.
    drive::Driver& Finger() { return _driver.value(); }
    // A widget, by a path such as "DeadPanel/Gold".
    void Tap(const std::string& path) { Finger().Tap(path); }
    // Lines of a play script: Play("until panel DeadPanel \n tap Gold").
    void Play(const std::string& lines);

    // What the bus has carried since the launch or since ForgetEvents, oldest first.
    std::vector<std::string> EventLog() const;
    template <class... Args>
    std::vector<EventArguments> Raised(Vexa::Data::EventName<Args...> event) const {
        return Raised(event.name);
    }
    std::vector<EventArguments> Raised(std::string_view name) const;
    void ForgetEvents() { _events.clear(); }

private:
    struct RaisedEvent {
        std::string name;
        EventArguments arguments;
    };

    void RunUntilLoaded(const std::string& sceneName);

    std::vector<RaisedEvent> _events;
    std::optional<drive::Driver> _driver;
};
