/*
 * Keeps the home page in step with the chapter in the middle of the carousel. A change of chapter
 * goes through OnChangeChapter to CheckChapter, which ends in one of two states: ShowStartButton
 * for an open chapter or ShowLock for a locked one. Both set isEnterOk, which StartGame checks
 * before it loads a battle. Buying a chapter runs from buyCpCallBack through a timed sequence to
 * unLockChapter, which puts the page into the open state. The whole UI is switched off during that
 * sequence, so each way out of it has to switch it on again.
 */
#include "screens/menu/home/StartPanel_MainPanel.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/PurchaseManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"
#include "level/lighting/SceneLightSetting.h"
#include "level/lighting/ScenelightingTrigger.h"
#include "screens/menu/MenuFades.h"
#include "screens/menu/StartAnswer.h"
#include "screens/menu/StartPanel.h"
#include "screens/menu/stage/SceneSlide.h"
#include "screens/menu/stage/UI_SceneTouchPad.h"
#include "screens/menu/strip/CommonLevelPanel.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr int kNoRole = -1;

// An unlock, in real seconds: the open padlock sparkles, bursts, and then the overlay goes.
constexpr float kSparkleSeconds = 1.0f;
constexpr float kBurstSeconds = 0.4f;
constexpr float kAfterBurstSeconds = 0.3f;
constexpr float kBurstScale = 3.0f;

}  // namespace

void StartPanel_MainPanel::Describe(Fields<StartPanel_MainPanel>& fields) {
    using Self = StartPanel_MainPanel;
    fields.Inherit<StartPanel_ChildPanel>()
        .Add("chapterNumber", &Self::chapterNumber)
        .Add("chapterName", &Self::chapterName)
        .Add("StartBtn", &Self::StartBtn)
        .Add("_chapterTouchPad", &Self::_chapterTouchPad)
        .Add("_commonLevelGroup", &Self::_commonLevelGroup)
        .Add("PreviousBtn", &Self::PreviousBtn)
        .Add("NextBtn", &Self::NextBtn)
        .Add("PreviousRedPoint", &Self::PreviousRedPoint)
        .Add("NextRedPoint", &Self::NextRedPoint)
        .Add("lockGo", &Self::lockGo)
        .Add("unlockBtn", &Self::unlockBtn)
        .Add("UnLockBtnGoldNumber", &Self::UnLockBtnGoldNumber)
        .Add("lockBtnImg", &Self::lockBtnImg)
        .Add("lockSprite", &Self::lockSprite)
        .Add("unlockSprite", &Self::unlockSprite)
        .Add("unLockFX", &Self::unLockFX)
        .Add("AdsBtn", &Self::AdsBtn)
        .Add("AdsBtnText", &Self::AdsBtnText)
        .Add("AdsBtnCount", &Self::AdsBtnCount)
        .Add("AddGoldText", &Self::AddGoldText)
        .Add("coinTemplate", &Self::coinTemplate)
        .Add("propsPoint1", &Self::propsPoint1)
        .Add("propsPoint2", &Self::propsPoint2)
        .Add("FxMoveCurve", &Self::FxMoveCurve)
        .Method("OnPlayClick", &Self::OnPlayClick)
        .Method("OnUnLockBtnClick", &Self::OnUnLockBtnClick)
        .Method("OnAdsBtnClick", &Self::OnAdsBtnClick)
        .Method("OnOpenChestBtnClick", &Self::OnOpenChestBtnClick)
        .Method("OnSceneNextBtnClick", &Self::OnSceneNextBtnClick)
        .Method("OnScenePreviousBtnClick", &Self::OnScenePreviousBtnClick)
        .Method("OnSetSurfaceWorld", &Self::OnSetSurfaceWorld);
}

void StartPanel_MainPanel::Init() {
    Menu().OnChangeChapterEvent().Add(this, &StartPanel_MainPanel::OnChangeChapter);
    App::Event().Add(EventNames::Archive::Gold, this, &StartPanel_MainPanel::OnGoldChange);
    // Without this a repeated Init would leave the old strip in the group beside the new one.
    if (_levelPanel) _levelPanel->Owner().Destroy();
    _levelPanel = CommonLevelPanel::CreateIn(_commonLevelGroup->Owner());
    // The page is filled by hand the first time, without waiting for an event. CheckChapter uses
    // _levelPanel, so the strip has to exist by now.
    OnChangeChapter();
    App::UI().MainPanelData_().GameIsOpen = true;
}

void StartPanel_MainPanel::OnFrame() {
    CheckAdsBtn();
    // A disabled button is drawn at half its alpha, with its price.
    unlockBtn->SetInteractable(!currentCpdata || App::Archive().Gold() >= currentCpdata->UnlockGold);
}

void StartPanel_MainPanel::OnDestroy() {
    // The unlock sequence and the coin flight both switch the UI off and back on later. If the
    // page is destroyed in between, nothing else here would give the touches back.
    if (App::IsInit()) App::UI().SetInteractable(true);
}

Ref<SceneLightSettingProfile> StartPanel_MainPanel::CurrentLight() const {
    return _chapterTouchPad->_ChapterSlide().currentChapter().CurrentLightProfile();
}

void StartPanel_MainPanel::OnOpenChestBtnClick() {
    App::Scene().LoadLottery();
}

void StartPanel_MainPanel::OnSceneNextBtnClick() {
    _chapterTouchPad->_ChapterSlide().Next();
}

void StartPanel_MainPanel::OnScenePreviousBtnClick() {
    _chapterTouchPad->_ChapterSlide().Previous();
}

void StartPanel_MainPanel::OnSetSurfaceWorld(bool isDrak) {
    SceneSlide& carousel = _chapterTouchPad->_ChapterSlide();
    carousel.SetDrak(isDrak);
    // The carousel's MoveTo darkens or lightens only the chapter it moves to, so the one already
    // in the middle has to be switched here.
    carousel.currentChapter().SetDark(isDrak);
}

void StartPanel_MainPanel::OnChangeChapter() {
    CheckChapter();
    // Cleared after CheckChapter has set up the strip, so a flag that was raised lasts for one
    // change of chapter at most.
    App::UI().MainPanelData_().DontMoveMainPanelLevel = false;
    CheckShowRedPoint();
    ChangeSceneBtn();
}

// The strip is filled for a locked chapter too, and ShowLock then fades it out. The chapter's
// record is dereferenced unchecked, so the menu's current id must belong to a chapter that exists.
void StartPanel_MainPanel::CheckChapter() {
    const Data::ChapterData& chapter = *App::Data().LoadChapter(Menu().CurrentChapterId(), false);
    chapterNumber->SetText(std::to_string(chapter.ChapterID));
    chapterName->SetText(chapter.ChapterName);
    _levelPanel->InitForMenu(chapter.ChapterID, Menu().IsDrak(), true, false);

    if (App::Archive().GetVaildChapterAndLevel(false).Contains(chapter.ChapterID)) {
        // The overlay stops taking part in input at once, and does not wait for its fade to end.
        lockGo->SetInteractable(false);
        FadeAway(*lockGo);
        ShowStartButton();
    } else {
        ShowLock(chapter);
    }
}

// Leaves the lock overlay alone, so the caller has to have dealt with it: CheckChapter starts its
// fade first, and the unlock sequence has finished it by the time unLockChapter gets here.
void StartPanel_MainPanel::ShowStartButton() {
    isEnterOk = true;
    StartBtn->SetInteractable(true);
    FadeIn(*StartBtn->GetComponent<CanvasGroup>());
    _commonLevelGroup->SetBlocksTouches(true);
    FadeTo(*_commonLevelGroup, 1.0f);
}

void StartPanel_MainPanel::ShowLock(const Data::ChapterData& chapter) {
    isEnterOk = false;
    StartBtn->SetInteractable(false);
    FadeAway(*StartBtn->GetComponent<CanvasGroup>());
    // At zero alpha the strip is still there, so it also has to stop blocking touches.
    _commonLevelGroup->SetBlocksTouches(false);
    FadeTo(*_commonLevelGroup, 0.0f);

    // From here on OnFrame compares the gold with this chapter's price. The pointer is kept when
    // the player moves on to an open chapter.
    currentCpdata = &chapter;
    UnLockBtnGoldNumber->SetText(fmt::format("x {}", chapter.UnlockGold));
    // An earlier purchase has hidden this button in buyCpCallBack, and the same overlay serves
    // every locked chapter.
    unlockBtn->Owner().SetActive(true);
    lockGo->Owner().SetActive(true);
    lockGo->SetInteractable(true);
    FadeTo(*lockGo, 1.0f);
}

// A dot on an arrow says that a chapter which the player can afford lies that way.
void StartPanel_MainPanel::CheckShowRedPoint() {
    const int current = Menu().CurrentChapterId();
    // The loop only switches dots on, so both have to start switched off.
    PreviousRedPoint->SetActive(false);
    NextRedPoint->SetActive(false);
    for (const int chapter : App::Archive().LockChapter(false)) {
        // Ids stand for the order in the carousel, lower ones to the left. With chapter 3 in the
        // middle and 500 gold, a locked chapter 2 for 600 is skipped, while a locked chapter 5 for
        // 400 lights the right dot.
        if (chapter == current || App::Data().LoadChapter(chapter, false)->UnlockGold > App::Archive().Gold()) continue;
        (chapter < current ? PreviousRedPoint : NextRedPoint)->SetActive(true);
    }
}

void StartPanel_MainPanel::ChangeSceneBtn() {
    const SceneSlide& carousel = _chapterTouchPad->_ChapterSlide();
    PreviousBtn->SetActive(!carousel.IsFirstScene());
    NextBtn->SetActive(!carousel.IsLastScene());
}

void StartPanel_MainPanel::StartGame() {
    // The button is switched off for a locked chapter as well, but this check holds for any other
    // call of OnPlayClick.
    if (!isEnterOk) return;
    ArchiveManager& archive = App::Archive();
    const int role = archive.LastSelectRole();
    if (role == kNoRole) return App::UI().ShowTips("UnknowError", true);

    const auto& menu = Menu();
    archive.SetLastSelectRole(role);
    // The carousel looks up the last chapter when it is created, so after a battle the menu opens
    // at this one again.
    archive.SetLastSelectChapter(menu.CurrentChapterId());
    archive.SetLastSelectLevel(menu.CurrentLevelId());
    archive.Save();
    App::Scene().LoadGame({this, &StartPanel_MainPanel::OnComplete}, menu.CurrentChapterId(), menu.CurrentBigLevelId(),
                          role, archive.LastSelectTrail(), menu.IsDrak(), false);
}

void StartPanel_MainPanel::OnComplete(BattleResult br, Action<> cb) {
    // Done only for a win, and before the answer is followed. The callback is then handed over by
    // move and must not be used here afterwards.
    if (br == BattleResult::Success) LockPanel(1);
    FollowStartAnswer(*this, br, std::move(cb), Menu().CurrentChapterId(), Menu().CurrentBigLevelId());
}

void StartPanel_MainPanel::OnUnLockBtnClick() {
    App::Purchase().PurchaseChapter(Menu().CurrentChapterId(), {this, &StartPanel_MainPanel::buyCpCallBack});
}

void StartPanel_MainPanel::buyCpCallBack(Data::PurchaseStatus status, int /*cpid*/) {
    if (status != Data::PurchaseStatus::Success) return App::UI().ShowTips("NoMoney", true);

    // The resource bar has to wait too: its popup would cover the page halfway through.
    App::UI().SetInteractable(false);
    // With the pad off, no drag can move the carousel during the sequence. That matters because
    // unLockChapter asks the menu for the current chapter again at the end.
    _chapterTouchPad->Owner().SetActive(false);
    App::Resource().CreateWithAudio("Purchase");
    unLockFX->Owner().SetActive(true);
    unlockBtn->Owner().SetActive(false);
    lockBtnImg->SetSprite(unlockSprite);
    lockGo->SetInteractable(false);
    // Counted from here, the padlock bursts after 1.0 s and the overlay begins to fade after 1.7
    // s, which is 1.0 + 0.4 + 0.3. The page opens only when that fade is over.
    Sequence(*this)
        .AppendInterval(kSparkleSeconds)
        .AppendCallback({this, &StartPanel_MainPanel::BurstPadlock})
        .AppendInterval(kBurstSeconds + kAfterBurstSeconds)
        .Append(FadeAway(*lockGo))
        .OnComplete({this, &StartPanel_MainPanel::unLockChapter});
}

// Leaves the padlock at three times its size and fully transparent; unLockChapter resets both.
void StartPanel_MainPanel::BurstPadlock() {
    App::Resource().CreateWithAudio("Reward");
    tween::Scale(lockBtnImg->Owner(), Vec3(kBurstScale), kBurstSeconds);
    tween::Fade(*lockBtnImg, 0.0f, kBurstSeconds);
}

void StartPanel_MainPanel::unLockChapter() {
    unLockFX->Owner().SetActive(false);
    // The next locked chapter uses the same padlock, so its colour, picture and size go back to
    // what they were before the purchase. This is not seen, as the overlay has already faded.
    lockBtnImg->SetColor(kWhite);
    lockBtnImg->SetSprite(lockSprite);
    lockBtnImg->Owner().SetLocalScale(Vec3(1.0f));
    _chapterTouchPad->Owner().SetActive(true);
    App::UI().SetInteractable(true);

    ShowStartButton();
    _levelPanel->InitForMenu(Menu().CurrentChapterId(), Menu().IsDrak(), false, false);
    // The price may have put other locked chapters out of reach, so the dots are worked out again.
    CheckShowRedPoint();
}
