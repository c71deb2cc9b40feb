/*
 * Gets the game into a battle and plays a level until it is won, or throws with the reason. An
 * Attempt advances in small turns: the pilot flies while the level is being played and nothing
 * covers it, otherwise the stick is let go and the panels are answered by taps. The game's events
 * steer it from the side, as deaths are recorded and passed to the pilot, a level start restarts
 * the pilot, and a won level end stops the loop. A battle has to be under way before an Attempt
 * runs, or it fails at its first check.
 */
#include "drive/pilot/Battles.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/pilot/Pilot.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using Vexa::App;

namespace drive {
namespace {

constexpr float kLongestStuck = 60.0f;    // game seconds
constexpr double kLongestLevel = 1200.0;  // real seconds, with all its lives
constexpr std::size_t kMostDeaths = 30;   // a tutorial would allow any number

bool IsShown(const std::string& panelName) {
    return std::ranges::any_of(ShownPanels(), [&](const auto& panel) { return panel->ElementName() == panelName; });
}

// Videos end by themselves.
bool CloseAd(Driver& driver) {
    // Answers true whenever something was in the foreground, tapped or not, so that callers count
    // the turn as used. Where the tap fails a frame is run, which lets a video go on towards its
    // end.
    if (!Engine::Current().Foreground()) return false;
    if (!driver.TryTap("InterstitialAd/Close")) driver.RunFrame();
    return true;
}

// Sees one level through to its victory: the pilot while it is being played, and the screens in between.
class Attempt : public Tracked {
public:
    explicit Attempt(Driver& driver) : _driver(driver), _pilot(driver) {
        App::Event().Add(EventNames::Player::RoleDie, this, &Attempt::OnDeath);
        App::Event().Add(EventNames::Game::LevelStart, this, [this] { _pilot.Restart(); });
        // A level also ends when it is lost, so the battle is asked for the outcome.
        App::Event().Add(EventNames::Game::LevelEnd, this, [this] { _isWon = App::Battle().IsSuccess(); });
    }

    // Two clocks are used: game time measures the victory, and real time limits the attempt, so a
    // game that runs slowly cannot hold up the script for ever. With a limit of 30 deaths, the
    // 31st ends it.
    Victory Run() {
        const double start = Time::Now();
        const double deadline = Time::RealNow() + kLongestLevel;
        while (!_isWon) {
            if (_driver.HasQuit() || !App::Battle().IsGameStart()) Fail("the battle was left");
            if (Time::RealNow() > deadline || _victory.deaths.size() > kMostDeaths) Fail("it takes too long");
            Act();
        }
        _victory.seconds = static_cast<float>(Time::Now() - start);
        Stick(_driver).LetGo();
        return _victory;
    }

private:
    void Act() {
        if (App::Battle().IsLevelPlaying() && !Engine::Current().Foreground()) {
            _pilot.Fly();
            if (_pilot.SecondsStuck() > kLongestStuck) Fail("it is stuck");
            return;
        }
        Stick(_driver).LetGo();
        // A victory has already ended the loop through _isWon, so this panel is read as a defeat.
        if (IsShown("SettlementPanel")) Fail("it has no life left");
        // At most one of the three happens in a turn; the plain frame is run only when there was
        // nothing to close or answer.
        if (!CloseAd(_driver) && !AnswerReviveOffer()) _driver.RunFrame();
    }

    // Gold is for unlocking chapters, so it is spent only to save the last life.
    bool AnswerReviveOffer() {
        if (!IsShown("DeadPanel")) return false;
        const bool isLastLife = App::Battle().playerSystem()->Info().Life() < 2;
        // In order of preference. With one life left these are video, gold, exit; with two or
        // more, gold gives way to exit, which is then simply tried twice.
        const char* choices[] = {"DeadPanel/Video", isLastLife ? "DeadPanel/Gold" : "DeadPanel/Exit", "DeadPanel/Exit"};
        // A choice that leaves the offer standing could not be had.
        _driver.Wait(1.0);
        return std::ranges::any_of(choices, [this](const char* button) {
            if (!_driver.TryTap(button)) return false;
            _driver.Wait(1.0);
            // A video that has begun may cover a panel that is still shown, so a foreground counts
            // as success too.
            return !IsShown("DeadPanel") || Engine::Current().Foreground();
        });
    }

    void OnDeath(Vexa::Data::DamageType damage) {
        _victory.deaths.push_back(fmt::format("{} ({})", _pilot.NearestHazard(), EnumName(damage)));
        _pilot.LearnFromDeath();
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw Failure("{} is not won: {}, {}{}{}", _victory.scene, reason, _pilot.Situation(),
                      _victory.deaths.empty() ? "" : "\nkilled by ", fmt::join(_victory.deaths, "\nkilled by "));
    }

    Driver& _driver;
    Pilot _pilot;
    // The scene's name is taken when the attempt begins, so a failure names the level even after
    // the game has left it.
    Victory _victory{Scene::Name(), 0.0f, {}};
    bool _isWon = false;
};

}  // namespace

void StartBigLevel(Driver& driver, int chapter, int bigLevel, std::optional<int> ball) {
    // More than a test: each time it is asked it also closes an ad or runs a frame for it.
    const auto isAtRest = [&] {
        return !CloseAd(driver) && Scene::Name() != Vexa::SceneManager::kStartSceneName &&
               !App::UI().HasTransitionPanel();
    };
    driver.WaitUntil("the menu", isAtRest);
    // Checked before a running battle is ended, so a wrong number leaves that battle alone.
    if (App::Data().LoadChapterLevels(chapter, bigLevel).empty())
        throw Failure("chapter {} has no big level {}", chapter, bigLevel);
    if (App::Battle().IsGameStart()) {
        driver.WaitUntil("the victory to be settled", [&] { return isAtRest() && App::UI().IsInteractable(); });
        App::Battle().EndGame();
        driver.WaitForScene(Vexa::SceneManager::MainSceneName);
        driver.WaitUntil("the menu", isAtRest);
    }

    // Starts as Failed, so a LoadGame that returns without having called back is reported as a
    // failure too.
    BattleResult answer = BattleResult::Failed;
    const BattleCallback begin(&driver, [&answer](BattleResult result, const Action<>& start) {
        answer = result;
        start();
    });
    // The level puts on the ball that is selected.
    if (ball) App::Archive().SetLastSelectRole(*ball);
    const bool isActivity = App::Data().LoadChapter(chapter, true) != nullptr;
    App::Scene().LoadGame(begin, chapter, bigLevel, App::Archive().LastSelectRole(), App::Archive().LastSelectTrail(),
                          false, isActivity);
    if (answer != BattleResult::Success) throw Failure("the battle does not start: {}", EnumName(answer));
}

Victory WinLevel(Driver& driver) {
    // The wait comes first because an Attempt reads the scene's name as it is built and gives up
    // if no battle has started.
    driver.WaitUntil("a level to play", [&] { return !CloseAd(driver) && App::Battle().IsLevelPlaying(); });
    return Attempt(driver).Run();
}

}  // namespace drive
