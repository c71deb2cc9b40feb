// The settlement's opening and its buttons. SettlementPanelBonus.cpp has the chest.
#include "screens/settlement/SettlementPanel.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/language/LocalizationManger.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/RichText.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/EnterNextLevelPanel_LevelPoint.h"
#include "screens/level/LevelFacts.h"
#include "screens/settlement/SettlementPanel_ResourcePanel.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Vec2 kFrameSize{85.0f, 77.0f};
constexpr int kTitleBlinks = 6;
constexpr float kPointScale = 2.0f;

// In real seconds.
constexpr float kOpeningPause = 0.4f;
// Used twice: for the level header in Open and for the title in ShowOutcome.
constexpr float kHeaderFade = 0.6f;
constexpr float kFrameGrows = 0.5f;
constexpr float kBlink = 0.03f;
constexpr float kPointGrows = 0.3f;
constexpr float kBetweenPoints = 0.1f;
constexpr float kBetweenMarks = 0.12f;
constexpr float kPointFade = 0.2f;
constexpr float kDeadImageFade = 0.3f;
constexpr float kTitleDelay = 0.2f;
constexpr float kOutcomePause = 0.7f;
constexpr float kBeforeInterstitial = 0.4f;
constexpr float kButtonsFade = 0.8f;

}  // namespace

// Registers the fields under their names as strings, so renaming a member here means changing its
// string only if the content changes too. Of the click handlers, just the two for the double offer
// are registered; those of mainBtn, ReStartBtn and NextBtn are attached in InitBtn.
void SettlementPanel::Describe(Fields<SettlementPanel>& fields) {
    using Panel = SettlementPanel;
    fields.Inherit<UIPanel>()
        .Add("bg_", &Panel::bg_)
        .Add("resourcePanel", &Panel::resourcePanel)
        .Add("levelCG", &Panel::levelCG)
        .Add("levelfrom", &Panel::levelfrom)
        .Add("frameImg", &Panel::frameImg)
        .Add("_levelText", &Panel::_levelText)
        .Add("SuccessText", &Panel::SuccessText)
        .Add("SuccessTextAnim", &Panel::SuccessTextAnim)
        .Add("successColor", &Panel::successColor)
        .Add("noSuccessColor", &Panel::noSuccessColor)
        .Add("textnoSuccessColor", &Panel::textnoSuccessColor)
        .Add("clearFX", &Panel::clearFX)
        .Add("deadImg", &Panel::deadImg)
        .Add("_group", &Panel::_group)
        .Add("_levelPointPrefab", &Panel::_levelPointPrefab)
        .Add("levelPointShowCurve", &Panel::levelPointShowCurve)
        .Add("levelpointFx", &Panel::levelpointFx)
        .Add("_levelRewardPrefab", &Panel::_levelRewardPrefab)
        .Add("RewardText", &Panel::RewardText)
        .Add("OpenLevelRewardBtn", &Panel::OpenLevelRewardBtn)
        .Add("OpenLevelAdRewardBtn", &Panel::OpenLevelAdRewardBtn)
        .Add("OpenRewardBtnText", &Panel::OpenRewardBtnText)
        .Add("OpenAdRewardBtnText", &Panel::OpenAdRewardBtnText)
        .Add("_okBtnCG", &Panel::_okBtnCG)
        .Add("mainBtn", &Panel::mainBtn)
        .Add("ReStartBtn", &Panel::ReStartBtn)
        .Add("NextBtn", &Panel::NextBtn)
        .Add("NextBtnIcon", &Panel::NextBtnIcon)
        .Add("NextBtnText", &Panel::NextBtnText)
        .Add("NextLevelLotteryBtn", &Panel::NextLevelLotteryBtn)
        .Add("NextLevelBtnRedPoint", &Panel::NextLevelBtnRedPoint)
        .Add("HomeBtnRedPoint", &Panel::HomeBtnRedPoint)
        .Method("OnAdOpenLevelRewardBtnClick", &Panel::OnAdOpenLevelRewardBtnClick)
        .Method("OnCloseBtnClick", &Panel::OnCloseBtnClick);
}

// Stores the result, fills in the texts and colours, and starts the opening sequence. The result
// has to be stored first, because IsFirstClear and the later routines read _lr.
void SettlementPanel::Initialize(Data::LevelResult lr) {
    _lr = std::move(lr);
    const int chapter = _lr.BigLevelStatistics->ChapterID;
    const int bigLevel = _lr.BigLevelStatistics->BigLevelID;
    const Data::ChapterBigLevelData* data = App::Data().LoadChapterBigLevel(chapter, bigLevel);
    // Zero on a repeat, a failure to find the data, or a level without extra gold. With ExtraGold
    // at 50, a first clear gives _bonus = 50, and the gold counter starts 50 below the archive's
    // figure.
    _bonus = data && IsFirstClear() ? data->ExtraGold : 0;
    resourcePanel->Init(_bonus);
    resourcePanel->Owner().SetActive(true);

    const bool isSuccess = _lr.IsSuccess();
    const Color ink = isSuccess ? kWhite : textnoSuccessColor;
    frameImg->SetColor(isSuccess ? successColor : noSuccessColor);
    _levelText->SetText(fmt::format("{:02}", bigLevel));
    _levelText->SetColor(ink);
    SuccessText->SetText(ToUpperCase(LocalizationManger::Init().GetText(isSuccess ? "Clear" : "failed")));
    SuccessText->SetColor(ink);
    // Stays off until ShowTitle blinks it in.
    SuccessText->Owner().SetActive(false);
    Run(Open());

    // The flag is true when the chapter has no big level after this one: after clearing number 5
    // of 5, loading number 6 finds nothing. A failed attempt leaves the flag as it was.
    if (isSuccess)
        App::UI().MainPanelData_().IsUnLastChapterLevel = !App::Data().LoadChapterBigLevel(chapter, bigLevel + 1);
}

// The settlement has a bar of its own. Only once: when it comes back from under a popup, the share is that popup's.
void SettlementPanel::OnCreate() {
    if (App::UI().HasCommonPanel()) App::UI().HideCommonPanel();
}

// Leaves the shared UI as the next screen expects it. Once the app is no longer initialised there
// is no UI manager to rely on, so nothing is touched.
void SettlementPanel::OnDestroy() {
    if (!App::IsInit()) return;
    UIManager& ui = App::UI();
    // OnAdOpenLevelRewardBtnClick blocks input while a video plays, and that block must not
    // outlive the panel.
    ui.SetInteractable(true);
    // The victory panel that follows has just taken the shared bar for itself.
    if (ui.HasCommonPanel() && !ui.HasGameTransitionPanel()) ui.HideCommonPanel();
}

// A popup switches the panel off, which would end routines of its own for good and leave it without buttons.
void SettlementPanel::Run(Routine sequence) {
    // The routine belongs to the UI manager, so it keeps running while the panel is covered. Steps
    // that the player has to see must therefore wait for Uncovered first.
    App::UI().StartRoutine(std::move(sequence));
}

// Ends at once if the panel is already on top and active; otherwise it checks again each frame.
// Both conditions count, since being on top does not by itself mean being switched on.
Routine SettlementPanel::Uncovered() {
    while (App::UI().GetTopPanel() != this || !Owner().IsActive()) co_await NextFrame();
}

// Runs the settlement in order: header, level points, outcome, perhaps an interstitial, then the
// chest or the buttons. After a first clear it ends with BringChest, and the buttons come later,
// from AfterChest or OnCloseBtnClick.
Routine SettlementPanel::Open() {
    co_await RealSeconds(kOpeningPause);
    tween::Fade(*levelCG, 1.0f, kHeaderFade);
    levelCG->Owner().SetActive(true);
    // Initialize gave the title an opaque colour. With alpha at zero the blinking in ShowTitle
    // shows only the level number, and the title itself appears in ShowOutcome.
    SuccessText->SetAlpha(0.0f);
    // Not awaited, so the header and the level points play side by side. Only the points hold up
    // the outcome.
    Run(ShowTitle());
    co_await ShowLevelPoints();

    co_await Uncovered();
    ShowOutcome();
    co_await RealSeconds(kOutcomePause);

    // The extra pause is spent only when an interstitial is going to be shown.
    if (App::Battle().IsAcivity() && IsInterstitialDue()) {
        co_await RealSeconds(kBeforeInterstitial);
        // A popup may have opened during the two pauses, so the earlier wait is not enough.
        co_await Uncovered();
        App::Ads().ShowVI("SettlementPanel", {}, {});
    }

    if (IsFirstClear()) {
        co_await BringChest();
    } else {
        ShowBtns();
    }
}

// Grows the frame from nothing, then blinks the level number inside it. It takes 0.5 s for the
// frame and 6 x (0.03 + 0.03) = 0.36 s for the blinks, 0.86 s in all.
Routine SettlementPanel::ShowTitle() {
    const auto setShown = [this](bool isShown) {
        SuccessText->Owner().SetActive(isShown);
        _levelText->Owner().SetActive(isShown);
    };
    setShown(false);
    levelfrom->Owner().SetActive(true);
    levelfrom->SetSize(Vec2(0.0f));
    tween::Resize(*levelfrom, kFrameSize, kFrameGrows);
    co_await RealSeconds(kFrameGrows);

    // Each round ends with the texts on, so they stay on after the last one.
    for (int blink = 0; blink < kTitleBlinks; ++blink) {
        setShown(false);
        co_await RealSeconds(kBlink);
        setShown(true);
        co_await RealSeconds(kBlink);
    }
}

// Brings in one point for each level of the big level, then marks them one by one. With 5 levels
// that takes 5 x 0.1 + 0.3 + 5 x 0.12 = 1.4 s.
Routine SettlementPanel::ShowLevelPoints() {
    const int chapter = App::Battle().ChapterId();
    const auto levels = App::Data().LoadChapterLevels(chapter, App::Battle().BigLevelId());
    for (const Data::ChapterLevelData& level : levels) {
        // Kept by level id, because the second loop needs the points again. The map is sorted, so
        // the marks run by ascending id whatever order the levels were loaded in.
        const auto point = levelsPrefabs[level.LevelID] = CopyWidget(*_levelPointPrefab, *_group);
        point->Init(chapter, level.LevelID);
        tween::Scale(point->Owner(), Vec3(kPointScale), kPointGrows).SetEase(levelPointShowCurve);
        co_await RealSeconds(kBetweenPoints);
    }
    // Lets the last point finish growing before the first mark lands.
    co_await RealSeconds(kPointGrows);

    for (const auto& [levelId, point] : levelsPrefabs) {
        if (_lr.IsSuccess()) {
            Instantiate(levelpointFx, {.parent = point->Owner()});
        } else {
            // The fade lasts 0.2 s and the next mark comes after 0.12 s, so neighbouring fades
            // overlap.
            tween::Tint(*point->Icon(), kWhite.WithAlpha(0.0f), kPointFade);
        }
        co_await RealSeconds(kBetweenMarks);
        // On success the icon stays under its effect for 0.12 s and is then switched off.
        if (_lr.IsSuccess()) point->Icon()->Owner().SetActive(false);
    }
}

// Shows the win or the loss and fades the title in. The fade starts after 0.2 s and lasts 0.6 s,
// so it is still finishing when Open's pause of 0.7 s ends.
void SettlementPanel::ShowOutcome() {
    if (_lr.IsSuccess()) {
        clearFX->Owner().SetActive(true);
        clearFX->Play();
    } else {
        deadImg->Owner().SetActive(true);
        tween::Tint(*deadImg, kWhite, kDeadImageFade);
    }
    App::Resource().CreateWithAudio(_lr.IsSuccess() ? "Win" : "Lose");
    tween::Fade(*SuccessText, 1.0f, kHeaderFade).SetEase(SuccessTextAnim).SetDelay(kTitleDelay);
}

// Reached from Open, AfterChest and OnCloseBtnClick. The group being active is the sign that
// InitBtn has run, and the early return keeps its handlers from being added twice, which would
// make one click act twice.
void SettlementPanel::ShowBtns() {
    if (_okBtnCG->Owner().IsActiveSelf()) return;  // The offer was closed just before its video paid.
    InitBtn();
    // Made transparent before it is switched on, so the buttons don't flash at full strength.
    _okBtnCG->SetAlpha(0.0f);
    tween::Fade(*_okBtnCG, 1.0f, kButtonsFade);
    _okBtnCG->Owner().SetActive(true);
}

// The big button does what the player most likely wants: go on, go home at a chapter's end, or try again.
void SettlementPanel::InitBtn() {
    const bool isSuccess = _lr.IsSuccess();
    // There is no level with the next id in this chapter, so there is nothing to go on to.
    const bool isChapterOver =
        isSuccess && !App::Data().LoadChapterLevel(App::Battle().ChapterId(), App::Battle().LevelId() + 1);
    if (!isSuccess) {
        NextBtn->onClick.Add(this, &SettlementPanel::OnReStartBtnClick);
        NextBtnText->SetText("Again");
        NextLevelLotteryBtn->SetActive(false);
        // NextBtn already restarts here, so a second restart button would be redundant; mainBtn is
        // hidden below for the same reason.
        ReStartBtn->Owner().SetActive(false);
    } else if (isChapterOver) {
        NextBtn->onClick.Add(this, &SettlementPanel::OnMainBtnClick);
        NextBtnText->SetText("BackMain");
        NextBtnIcon->SetActive(false);
        mainBtn->Owner().SetActive(false);
    } else {
        NextBtn->onClick.Add(this, &SettlementPanel::OnNextLevelBtnClick);
        NextBtnText->SetText("EnterNextLevel");
    }
    mainBtn->onClick.Add(this, &SettlementPanel::OnMainBtnClick);
    ReStartBtn->onClick.Add(this, &SettlementPanel::OnReStartBtnClick);
    (isChapterOver ? NextLevelBtnRedPoint : HomeBtnRedPoint)->SetActive(CheckShowRedPoint());

    // Only this button is disabled without strength. NextBtn stays clickable, and PlayOn answers
    // the click with the popup for more. The event keeps the button in step when strength changes
    // while the panel is open.
    ReStartBtn->SetInteractable(App::Archive().CheckStrength());
    App::Event().Add(EventNames::Archive::Strength, this,
                     [this](int) { ReStartBtn->SetInteractable(App::Archive().CheckStrength()); });
}

// An exact match counts: with 500 gold, a chapter that costs 500 shows the red point. Ids without
// chapter data are skipped.
bool SettlementPanel::CheckShowRedPoint() {
    return std::ranges::any_of(App::Archive().LockChapter(false), [](int id) {
        const Data::ChapterData* chapter = App::Data().LoadChapter(id, false);
        return chapter && chapter->UnlockGold <= App::Archive().Gold();
    });
}

// Reports the way home, then ends the battle. The report comes first because its levels are read
// from the battle.
void SettlementPanel::OnMainBtnClick() {
    BattleManager& battle = App::Battle();
    const auto [chapter, firstBigLevel, firstLevel] = battle.GetStartChapterLevel();
    App::Event().Call(EventNames::SDK::OnBack_main, chapter, firstLevel, battle.LevelId(), firstBigLevel,
                      battle.BigLevelId(), "SettlementPanel", CheckShowRedPoint() ? "YES" : "NO");
    // Keeps a second click from ending the game twice.
    _okBtnCG->SetInteractable(false);
    battle.EndGame();
}

void SettlementPanel::OnReStartBtnClick() {
    PlayOn("SettlementPanel_ReStart", false);
}

void SettlementPanel::OnNextLevelBtnClick() {
    PlayOn("SettlementPanel_EnterNextLevel", true);
}

// Shared by restart and next level, which differ in the reported source and in isNext. Without
// strength nothing is started and the buttons stay usable, so the player can top up in the popup
// and click again.
void SettlementPanel::PlayOn(const std::string& source, bool isNext) {
    if (!App::Archive().CheckStrength()) {
        Refuse("NoBattery");
        App::UI().ShowPanel("AddResourcePanel", PanelArgs(source));
        return;
    }
    _okBtnCG->SetInteractable(false);
    // The HUD below goes too: were it to come back, it would take away the victory panel's resource bar.
    const auto leave = [] { App::UI().HideAllPanel(true); };
    // The panels are hidden in a callback given to the transition, not here, and isNext tells
    // GameVictoryPanel which way to go.
    App::UI().ShowGameTransitionPanel("GameVictoryPanel", leave, PanelArgs(isNext));
    // Reports the big level about to be played: from big level 4, going on reports 5 and a restart
    // reports 4.
    App::Event().Call(EventNames::SDK::OnGame_start, source, App::Battle().ChapterId(),
                      App::Battle().BigLevelId() + (isNext ? 1 : 0));
}
