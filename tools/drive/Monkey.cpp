/*
 * Plays at random until the time is up or a check fails, and builds a rich profile. Each turn of
 * Run lists the touchable widgets, lets three watchdogs judge whether the game still moves on,
 * acts, rests, relaunches after a quit, and then looks for logged exceptions and negative gold.
 * The log listener only sets a flag, which CheckHealth turns into a Failure at the end of the
 * turn. Enrich unlocks and passes the levels, saves the archive and relaunches.
 */
#include "drive/Monkey.h"

#include <map>

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/pilot/Pilot.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "framework/App.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/IUIPanel.h"

using namespace engine;
using Vexa::App;

namespace drive {
namespace {

// Real seconds.
constexpr double kLongestUntouchable = 30.0;
constexpr double kLongestAstray = 120.0;
// Has to stay below the two limits of 120 s: from 60 s on the monkey presses Escape every turn or
// rests a full second, which leaves another 60 s for that to work.
constexpr double kBoredAfter = 60.0;  // then it tries harder to get away
constexpr double kLongestOnOneScreen = 120.0;

bool IsSteering() {
    return App::Battle().IsLevelPlaying() && !Engine::Current().Foreground() && Time::Scale() > 0.0f;
}

bool IsBooting() {
    return Scene::Name() == Vexa::SceneManager::kStartSceneName;
}

// Opening or closing a panel changes this name, so it counts as progress even within one scene.
std::string ScreenName() {
    std::string name = Scene::Name();
    for (const auto& panel : ShownPanels()) name += " " + panel->ElementName();
    return name;
}

std::vector<WidgetInfo> TouchableWidgets() {
    std::vector<WidgetInfo> widgets = Ui::Widgets();
    std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.takesTouches; });
    return widgets;
}

// Fails when something that keeps happening in a sound game has stopped happening.
class Watchdog {
public:
    Watchdog(const char* complaint, double patience) : _complaint(complaint), _patience(patience) {}

    void Check(bool hasHappened) {
        // A success resets the clock before the test, so it cannot fail itself. With a patience of
        // 30 and the last success at 100 s, the first check past 130 s throws.
        if (hasHappened) _lastTime = Time::RealNow();
        if (SecondsWaited() > _patience) throw Failure("{} for {} s", _complaint, _patience);
    }
    double SecondsWaited() const { return Time::RealNow() - _lastTime; }

private:
    const char* _complaint;
    double _patience;
    double _lastTime = Time::RealNow();
};

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    void Run(double seconds) {
        const double end = Time::RealNow() + seconds;
        while (Time::RealNow() < end) {
            _widgets = TouchableWidgets();
            CheckProgress();
            Act();
            Rest();
            if (_driver.HasQuit()) _driver.Relaunch();
            CheckHealth();
        }
    }

private:
    void CheckProgress() {
        const std::string screen = ScreenName();
        _touches.Check(!_widgets.empty());
        _home.Check(IsSteering() || Scene::Name() == Vexa::SceneManager::MainSceneName);
        _change.Check(std::exchange(_screen, screen) != screen);
    }

    void CheckHealth() const {
        if (_hasThrown) throw Failure("an exception was logged");
        if (!IsBooting() && App::Archive().Gold() < 0) throw Failure("the gold is {}", App::Archive().Gold());
    }

    void Act() {
        // In the menu Escape quits, and a launch is long to wait for.
        const float escapeChance = App::Battle().IsGameStart() ? 0.03f : 0.01f;
        if (_change.SecondsWaited() > kBoredAfter || Chance(escapeChance)) _driver.TypeKey(Key::Escape);
        // While steering, about 28.5% of turns go to the pilot (0.95 times 0.3) and 66.5% to a
        // drag from any point; the remaining 5% act on widgets as in a menu.
        if (IsSteering() && Chance(0.95f)) return Chance(0.3f) ? PlayWell() : Drag(AnyPoint());
        if (Chance(0.15f)) return Drag(ChoosePoint());
        _driver.Tap(ChoosePoint());
    }

    // Often not at all, for most faults need a second touch before the first has had its effect.
    void Rest() {
        // Haste can go round in circles, by reopening a popup before what is under it is back.
        if (_home.SecondsWaited() > kBoredAfter) return _driver.Wait(1.0);
        // That gives no wait in 40% of calls, up to 0.4 s in 51% and up to 2 s in 9%.
        if (Chance(0.6f)) _driver.Wait(_random.Range(0.0f, Chance(0.15f) ? 2.0f : 0.4f));
    }

    void Drag(Vec2 point) {
        constexpr float kStroke = 250.0f;  // pixels
        _driver.Press(point);
        // The upper bound is left out, as AnyWidget relies on too, so there are one to four
        // strokes, each starting where the last ended.
        for (int strokes = _random.Range(1, 5); strokes > 0; --strokes) {
            _driver.Move(point += _random.InsideUnitCircle() * kStroke);
            if (Chance(0.02f)) _driver.TypeKey(Key::Escape);
            Rest();
        }
        _driver.Release();
    }

    // Chance alone wins few levels, and would never see what follows a victory.
    void PlayWell() {
        const double end = Time::RealNow() + _random.Range(1.0f, 8.0f);
        Pilot pilot(_driver);
        while (IsSteering() && Time::RealNow() < end && !_driver.HasQuit()) pilot.Fly();
        Stick(_driver).LetGo();
    }

    // Mostly a widget, and of two the less familiar one: that leads into the corners of the game.
    Vec2 ChoosePoint() {
        if (_widgets.empty() || Chance(0.1f)) return AnyPoint();
        const Ref<Object> first = AnyWidget();
        const Ref<Object> second = AnyWidget();
        // The list dates from the start of the turn, and an Escape may have run frames since then,
        // so a widget may be gone.
        if (!first || !second) return AnyPoint();
        // With counts of 3 and 1 the second is chosen; a tie goes to the first. A path not seen
        // before counts as 0.
        const Object& chosen = _tapCounts[first->Path()] <= _tapCounts[second->Path()] ? *first : *second;
        ++_tapCounts[chosen.Path()];
        return Ui::FindReach(chosen).point.value_or(AnyPoint());
    }

    Ref<Object> AnyWidget() { return _widgets[_random.Range(0, static_cast<int>(_widgets.size()))].object; }
    Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Vec2(Platform::Current().WindowSize()); }
    bool Chance(float probability) { return _random.Value() < probability; }

    Driver& _driver;
    // The same seed and starting frame repeat the same sequence, while a second monkey later in
    // the run gets a different seed.
    Random _random{Platform::Current().RandomSeed() ^ Random(Time::Frame()).Bits()};
    std::vector<WidgetInfo> _widgets;  // those that took touches as this turn began
    std::map<std::string, int> _tapCounts;
    std::string _screen;

    Watchdog _touches{"no widget has taken touches", kLongestUntouchable};
    Watchdog _home{"nothing has led to the menu or into play", kLongestAstray};
    Watchdog _change{"nothing has led away from this screen", kLongestOnOneScreen};
    bool _hasThrown = false;
    // Declared after _hasThrown, so the flag exists as long as the listener can write to it.
    LogListener _listener{[this](const LogMessage& message) { _hasThrown |= IsException(message); }};
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    // Each tap or drag begins with Press, which throws while the finger is down.
    if (driver.IsPressing()) driver.Release();
    Monkey(driver).Run(seconds);
}

void Enrich(Driver& driver) {
    driver.WaitUntil("the game to boot", std::not_fn(IsBooting));
    Vexa::ArchiveManager& archive = App::Archive();
    archive.AppendGold(1'000'000);
    archive.AppendStrength(500);
    Vexa::Data::PassData& progress = *App::Data().LoadPlayerArchive().Pass;
    for (const bool isActivity : {false, true}) {
        for (const auto& [chapter, levels] : App::Data().LoadChapterAndLevels(isActivity)) {
            progress.UnlockChapter(chapter);
            for (const int level : levels) {
                progress.AddAttainedLevel(chapter, level);
                progress.AddPassedLevel(chapter, level);
            }
        }
    }
    // Relaunch ends the engine that holds these changes, so they have to be saved first.
    if (!archive.Save()) throw Failure("the archive cannot be saved");
    driver.Relaunch();
}

}  // namespace drive
