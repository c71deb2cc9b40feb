/*
 * Holds the level still while the pause menu is open and brings it back in one of three ways.
 * OnPreEnter stops the battle and the sound, and OnPreLeave undoes this whichever way the panel
 * closes. Resuming runs a countdown before BackToLevel; restarting and exiting set _isGameOver and
 * close at once. If the level turns out to be over, OnFrame goes back without a countdown.
 */
#include "screens/level/GamePausePanel.h"

#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "screens/level/LevelFacts.h"
#include "screens/menu/strip/CommonLevelPanel.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr int kCountFrom = 3;
constexpr const char* kRestartSource = "GamePausePanel_ReStart";

// In real seconds.
constexpr float kFade = 0.2f;
constexpr float kPerDigit = 0.5f;

}  // namespace

void GamePausePanel::Describe(Fields<GamePausePanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("lifeText", &GamePausePanel::lifeText)
        .Add("levelGroup", &GamePausePanel::levelGroup)
        .Add("panelCanvasGroup", &GamePausePanel::panelCanvasGroup)
        .Add("number", &GamePausePanel::number)
        .Method("OnReinstateBtnClick", &GamePausePanel::OnReinstateBtnClick)
        .Method("OnReStartBtnClick", &GamePausePanel::OnReStartBtnClick)
        .Method("OnExitGameBtnClick", &GamePausePanel::OnExitGameBtnClick);
}

void GamePausePanel::OnCreate() {
    // Half of the time each figure has, so a change is done before the next one begins.
    _digit = CountdownDigit(number, kPerDigit / 2.0f);
    const Vexa::BattleManager& battle = App::Battle();
    const Ref<CommonLevelPanel> strip = CommonLevelPanel::CreateIn(*levelGroup);
    strip->Init(battle.ChapterId(), battle.LevelId(), false, true, battle.IsAcivity());
    strip->SetMask(true);
}

void GamePausePanel::OnEnable() {
    _resourceBar.SetHeld(true);
    lifeText->SetText("x" + std::to_string(Lives()));
}

void GamePausePanel::OnDisable() {
    _resourceBar.SetHeld(false);
}

void GamePausePanel::OnPreEnter() {
    UIPanel::OnPreEnter();
    App::UI().HideInputPanel();
    App::Battle().PauseGame();
    App::Sound().SetPause();
    // Listening starts only after the pause itself, and from then on a resume from elsewhere is
    // answered with a new pause while the panel is displayed.
    App::Event().Add(EventNames::Game::Resume, this, &GamePausePanel::KeepPaused);
}

// A revive resumes the battle at the next steer, and taking the stick from under a finger counts as one.
void GamePausePanel::KeepPaused() {
    if (IsDisplay()) App::Battle().PauseGame();
}

void GamePausePanel::OnPreLeave() {
    UIPanel::OnPreLeave();
    App::Battle().ResumeGame();
    App::Sound().SetResume();
    App::Time().StartBulletTime(App::Battle().playerSystem()->Info().Data().BulletTime);
    // After a restart or an exit the stick is not brought back from here. Both set _isGameOver
    // before they hide the panel, and that order has to stay.
    if (!_isGameOver) App::UI().ShowInputPanel("InputPanel");
}

void GamePausePanel::OnFrame() {
    // Lets a panel opened on top, such as the one for more strength, keep Escape to itself.
    if (App::UI().GetTopPanel() != this) return;
    if (!App::Battle().IsLevelPlaying()) {
        BackToLevel();  // The level ended in the very frame of the pause.
    } else if (Input::WasKeyPressed(Key::Escape) && IsInteractable()) {
        OnReinstateBtnClick();
    }
}

void GamePausePanel::OnReinstateBtnClick() {
    // The exchange lets only the first press through, so a second one cannot start another
    // countdown.
    if (!std::exchange(isClosePanel, true)) StartRoutine(CountDown());
}

Routine GamePausePanel::CountDown() {
    // Lives in the coroutine, so the interface stays locked across all the waits and is freed when
    // the routine ends.
    const UiLock lock;
    panelCanvasGroup->SetInteractable(false);
    tween::Fade(*panelCanvasGroup, 0.0f, kFade);
    co_await RealSeconds(kFade);
    // Shows 3, 2, 1 and 0 for half a second each. With the fade that makes 2.2 real seconds, which
    // pass even though the battle is paused.
    for (int value = kCountFrom; value >= 0; --value) {
        StartRoutine(_digit.Change(value));
        co_await RealSeconds(kPerDigit);
    }
    co_await NextFrame();
    BackToLevel();
}

void GamePausePanel::BackToLevel() {
    App::UI().HideTopPanel(true);
    // Tells the panel that opened the pause that it is over; GameLevelPanel then allows a new one.
    callBack();
}

void GamePausePanel::OnReStartBtnClick() {
    // Checked before anything changes: without strength the pause stays as it is, and the player
    // can still resume or exit.
    if (!App::Archive().CheckStrength()) {
        Refuse("NoBattery");
        App::UI().ShowPanel("AddResourcePanel", PanelArgs(kRestartSource));
        return;
    }
    _isGameOver = true;
    App::Battle().RestartGame({this, &GamePausePanel::OnComplete});
    App::UI().HideTopPanel(true);
}

void GamePausePanel::OnComplete(BattleResult br, Action<> action) {
    if (br == BattleResult::Success) {
        App::Event().Call(EventNames::SDK::OnGame_start, kRestartSource, App::Battle().ChapterId(),
                          App::Battle().BigLevelId());
    } else if (br == BattleResult::NoStrength) {
        Refuse("NoBattery");
        App::UI().ShowAndHideTopPanel("AddResourcePanel", false);
    }
    // Runs whatever the result was, after the event or the refusal.
    action();
}

void GamePausePanel::OnExitGameBtnClick() {
    App::UI().MainPanelData_().DontMoveMainPanelLevel = true;
    _isGameOver = true;
    Vexa::BattleManager& battle = App::Battle();
    // The start ids are taken before EndGame, as are the current ones. The event wants them in
    // another order than they are unpacked: both level ids come before the big level ids.
    const auto [chapter, bigLevel, level] = battle.GetStartChapterLevel();
    App::Event().Call(EventNames::SDK::OnBack_main, chapter, level, battle.LevelId(), bigLevel, battle.BigLevelId(),
                      "GamePausePanel", "NO");
    battle.EndGame();
    App::UI().HideTopPanel(true);
}
