/*
 * Plays the passage between two attempts as routines timed in real seconds. One Initialize stores
 * a flag, by which OnStart chooses between moving on to the next big level and rewinding the
 * strip. The other takes a status, starts ShowStatus itself and reports its end through a
 * callback. The sequences first arrange the block of lives and strip, then move the strip and
 * pulse the figure of lives. That figure is display only: nothing here changes the battle's own
 * count. Restarts are requested from the battle, whose answer comes back to OnOpenLevelOver.
 */
#include "screens/settlement/GameVictoryPanel.h"

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/CounterEffects.h"
#include "screens/level/LevelFacts.h"
#include "screens/menu/MenuFades.h"
#include "screens/menu/strip/CommonLevelPanel.h"
#include "screens/menu/strip/MiddleLayer_LevelData.h"

using namespace engine;
using namespace Vexa;

namespace {

// The height of the block of lives and strip.
constexpr float kBlockAlone = 23.0f;
constexpr float kBlockAboveButtons = 65.60233f;

// In real seconds.
constexpr float kBackgroundFade = 0.8f;
constexpr float kFade = 0.3f;
constexpr float kOpening = 1.0f;
constexpr float kStatusOpening = 0.5f;
constexpr float kAroundArrival = 0.2f;
constexpr float kAfterRewind = 0.4f;
constexpr float kBetweenLives = 0.3f;
constexpr float kAfterRefill = 0.1f;
constexpr float kAfterLostLife = 0.8f;
constexpr float kBeforeStart = 0.5f;

// A level without data counts as no checkpoint, which also ends the search in EnterTargetLevel.
bool IsCheckPoint(int levelId) {
    const int chapter = App::Battle().ChapterId();
    const Data::ChapterLevelData* level = App::Data().LoadChapterLevel(chapter, levelId);
    return level && MiddleLayer_LevelData::IsCheckPoint(*level, chapter);
}

}  // namespace

void GameVictoryPanel::Describe(Fields<GameVictoryPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("Bg", &GameVictoryPanel::Bg)
        .Add("showBg_", &GameVictoryPanel::showBg_)
        .Add("mLife", &GameVictoryPanel::mLife)
        .Add("lifeGroup", &GameVictoryPanel::lifeGroup)
        .Add("lifeandLevel", &GameVictoryPanel::lifeandLevel)
        .Add("levelParent", &GameVictoryPanel::levelParent)
        .Add("BackMainUIBtn", &GameVictoryPanel::BackMainUIBtn)
        .Add("ReStartBtn", &GameVictoryPanel::ReStartBtn)
        .Method("BackMainUI", &GameVictoryPanel::BackMainUI)
        .Method("ReStartBtnClick", &GameVictoryPanel::ReStartBtnClick);
}

// The first callback is kept for the end of ShowStatus, the second for the end of the fade in
// HideBg.
void GameVictoryPanel::Initialize(OpenGameVictoryPanelStatus status, Action<> showcallback, Action<> hidecallback) {
    CurrentPanelStatus = status;
    ShowBgCallBack = std::move(showcallback);
    HideBgCallBack = std::move(hidecallback);
    Owner().SetActive(true);
    StartRoutine(ShowStatus());
}

void GameVictoryPanel::OnCreate() {
    mLevelPanel = CommonLevelPanel::CreateIn(*levelParent);
    mLevelPanel->SetMask(true);
    mLevelPanel->SetInGamePanel(true);
}

void GameVictoryPanel::OnStart() {
    StartRoutine(_isVictory ? InitEnterNextBigLevel() : ReStartAnim());
}

Routine GameVictoryPanel::InitEnterNextBigLevel() {
    const BattleManager& battle = App::Battle();
    ShowBg(false);
    Arrange(Lives(), false);
    // The strip is set up by the big level's id here, while PointAtCurrentLevel uses the level's
    // own.
    mLevelPanel->Init(battle.ChapterId(), battle.BigLevelId(), false, battle.IsAcivity());
    co_await RealSeconds(kOpening);

    // The second argument is the key of the next big level's marker, and the strip moves there.
    // The level id still counts, as it decides whether the lives are refilled on arrival.
    co_await EnterTargetLevel(battle.LevelId() + 1, battle.BigLevelId() + 1 + CommonLevelPanel::BigLevelOffset);
    // Ends on the full count even if the target is no checkpoint and EnterTargetLevel has left the
    // figure alone.
    PulseLife(LifeNumber);
    co_await RealSeconds(kBeforeStart);
    EnterNextBigLevel();
}

void GameVictoryPanel::EnterNextBigLevel() {
    MainPanelData& menu = App::UI().MainPanelData_();
    menu.IsVictory = false;
    menu.DontMoveMainPanelLevel = false;

    BattleManager& battle = App::Battle();
    ArchiveManager& archive = App::Archive();
    // Activities and ordinary chapters keep separate records of the last selection, so only the
    // matching pair is written.
    if (battle.IsAcivity()) {
        archive.SetLastSelectChapterActivity(battle.ChapterId());
        archive.SetLastSelectLevelActivity(battle.LevelId() + 1);
    } else {
        archive.SetLastSelectChapter(battle.ChapterId());
        archive.SetLastSelectLevel(battle.LevelId() + 1);
    }
    // Saved before the battle is asked to go on, so the archive already names the next level by
    // then.
    archive.Save();
    battle.NextGame([](BattleResult, const Action<>& start) { start(); });
}

Routine GameVictoryPanel::ReStartAnim() {
    ShowBg(false);
    Arrange(Lives(), false);
    PointAtCurrentLevel();
    co_await RealSeconds(kOpening);

    co_await mLevelPanel->ReStartAnim();
    co_await RealSeconds(kAfterRewind);
    co_await SetLifeAnim(0, LifeNumber);
    co_await RealSeconds(kAfterRefill);
    App::Battle().RestartGame({this, &GameVictoryPanel::OnOpenLevelOver});
}

// Success runs the callback after a pause, and NoStrength runs it right after the refusal. Failed
// and Exception run it at once, and NoNextGame drops it.
void GameVictoryPanel::OnOpenLevelOver(BattleResult type, Action<> callback) {
    switch (type) {
        case BattleResult::Success: OnSpend(true, std::move(callback)); break;
        case BattleResult::NoStrength: OnSpend(false, std::move(callback)); break;
        case BattleResult::Failed:
        case BattleResult::Exception: callback(); break;
        case BattleResult::NoNextGame: break;
    }
}

void GameVictoryPanel::OnSpend(bool isok, Action<> callback) {
    if (isok) {
        // Taps stay off during the pause, or a second one could ask for another restart before the
        // first has begun.
        SetInteractable(false);
        tween::After(*this, kBeforeStart, std::move(callback));
    } else {
        Refuse("NoBattery");
        callback();
    }
}

// `bigLevel` is the key of a marker to move to instead of the level's own dot.
Routine GameVictoryPanel::EnterTargetLevel(int targetLevelId, int bigLevel) {
    const int chapter = App::Battle().ChapterId();
    const int levelCount = static_cast<int>(App::Data().LoadChapterLevelList(chapter).size());
    bool isCheckPoint = IsCheckPoint(targetLevelId);
    // Passes over checkpoints that have been passed before. If 5 is such a checkpoint and 6 an
    // ordinary level, the target becomes 6 and no refill follows. The search goes no further than
    // the last level.
    while (isCheckPoint && App::Archive().IsInPassChapterAndLevel(chapter, targetLevelId)) {
        targetLevelId = std::min(targetLevelId + 1, levelCount);
        if (targetLevelId == levelCount) break;
        isCheckPoint = IsCheckPoint(targetLevelId);
    }

    mLevelPanel->EnterTargetLevel(bigLevel == CommonLevelPanel::kNoKey ? targetLevelId : bigLevel);
    co_await RealSeconds(kAroundArrival);
    if (isCheckPoint && Lives() != LifeNumber) co_await SetLifeAnim(Lives(), LifeNumber);
    co_await RealSeconds(kAroundArrival);
}

// Both ends are shown: from 1 to 3 the figure pulses 1, 2, 3 and takes 0.9 seconds, and from 0 it
// takes four pulses. A start above the end shows nothing.
Routine GameVictoryPanel::SetLifeAnim(int currentLife, int life) {
    for (int shown = currentLife; shown <= life; ++shown) {
        PulseLife(shown);
        co_await RealSeconds(kBetweenLives);
    }
}

Routine GameVictoryPanel::ShowStatus() {
    using enum OpenGameVictoryPanelStatus;
    ArrangeForStatus();
    // Made invisible before the first frame passes, so the arranged block is first seen as it
    // fades in.
    lifeGroup->SetAlpha(0.0f);
    co_await NextFrame();
    tween::Fade(*lifeGroup, 1.0f, kStatusOpening);
    PointAtCurrentLevel();
    co_await RealSeconds(kStatusOpening);

    // A card for entering a level, or for victory on the last level, takes neither branch and goes
    // straight to the callback. The card does not close itself; that takes ClosePanel.
    if (CurrentPanelStatus == Victory && App::Battle().HasNextLevel()) {
        co_await EnterTargetLevel(App::Battle().LevelId() + 1, CommonLevelPanel::kNoKey);
    } else if (CurrentPanelStatus == Fail || CurrentPanelStatus == ReLife) {
        co_await ShowNewLife(Lives());
    }
    ShowBgCallBack();
}

// The battle has changed the lives already: the card opens on the old count.
void GameVictoryPanel::ArrangeForStatus() {
    // With 2 lives now, Fail opens on 3 and ReLife on 1, and ShowNewLife then pulses the figure to
    // 2 in both cases.
    const bool isOutOfLives = Lives() <= 0;
    const bool isLastLevel = !App::Battle().HasNextLevel();
    switch (CurrentPanelStatus) {
        case OpenGameVictoryPanelStatus::EnterLevel: Arrange(Lives(), false); break;
        case OpenGameVictoryPanelStatus::Victory:
            ShowBg(false);
            Arrange(Lives(), isLastLevel);
            if (isLastLevel) FadeIn(*BackMainUIBtn);
            break;
        case OpenGameVictoryPanelStatus::ReLife:
            ShowBg(false);
            Arrange(Lives() - 1, isOutOfLives);
            break;
        case OpenGameVictoryPanelStatus::Fail:
            // Losing the last life clears the background instead of blacking it out, and the block
            // moves up for the two buttons that ShowNewLife fades in.
            ShowBg(isOutOfLives);
            Arrange(Lives() + 1, isOutOfLives);
            break;
    }
}

Routine GameVictoryPanel::ShowNewLife(int life) {
    PulseLife(life);
    co_await RealSeconds(kAfterLostLife);
    if (life <= 0) {
        FadeIn(*BackMainUIBtn);
        FadeIn(*ReStartBtn);
    }
    co_await NextFrame();
}

// Both buttons are switched off here, so a caller that wants one has to fade it in afterwards.
void GameVictoryPanel::Arrange(int lives, bool leavesRoomForButtons) {
    BackMainUIBtn->Owner().SetActive(false);
    ReStartBtn->Owner().SetActive(false);
    lifeandLevel->SetLocalPosition({0.0f, leavesRoomForButtons ? kBlockAboveButtons : kBlockAlone, 0.0f});
    mLife->SetText(std::to_string(lives));
}

void GameVictoryPanel::PointAtCurrentLevel() {
    const BattleManager& battle = App::Battle();
    mLevelPanel->Init(battle.ChapterId(), battle.LevelId(), false, _isVictory, battle.IsAcivity());
}

void GameVictoryPanel::PulseLife(int life) {
    PulseFigure(*mLife, life);
    App::Resource().CreateWithAudio("Tick");
}

void GameVictoryPanel::BackMainUI() {
    HideEndButtons();
    App::Battle().EndGame();
}

void GameVictoryPanel::ReStartBtnClick() {
    // The check only decides whether the buttons go. The request is sent either way, and without
    // enough strength the buttons stay for another choice.
    if (App::Archive().CheckStrength()) HideEndButtons();
    App::Battle().RestartGame({this, &GameVictoryPanel::OnOpenLevelOver});
}

void GameVictoryPanel::HideEndButtons() {
    for (const Ref<CanvasGroup>& button : {BackMainUIBtn, ReStartBtn}) {
        // Switched off before the fade, so a button on its way out takes no second tap.
        button->SetInteractable(false);
        FadeAway(*button);
    }
}

void GameVictoryPanel::ShowBg(bool isF) {
    tween::Tint(*Bg, kBlack.WithAlpha(isF ? 0.0f : 1.0f), kBackgroundFade).SetEase(showBg_);
}

void GameVictoryPanel::HideBg() {
    // The callback comes before the panel is hidden. HideTopPanel is not told which panel to hide,
    // so this one must still be on top when the fade ends.
    const auto close = [this] {
        HideBgCallBack();
        App::UI().HideTopPanel(true);
    };
    tween::Tint(*Bg, kBlack.WithAlpha(0.0f), kFade).OnComplete({this, close});
}
