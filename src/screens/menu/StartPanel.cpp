/*
 * Runs the main menu around its tab pages. OnCreate hides the menu and opens it at once if the
 * game was already open; otherwise the title waits for a tap, and both ways lead through OpenMenu,
 * which moves the camera and switches on the first tab. From then on each tab handler passes
 * through SwitchTab before it shows or hides its page. What must be remembered between visits,
 * such as whether the Event tab was on, is kept in the UI manager's MainPanelData.
 */
#include "screens/menu/StartPanel.h"

#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "level/effects/GlitchEffect.h"
#include "level/lighting/ScenelightingTrigger.h"
#include "screens/menu/MenuFades.h"
#include "screens/menu/home/StartPanel_MainPanel.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/menu/stage/MainUI_Scene.h"
#include "screens/menu/stage/MainUI_ShopLight.h"
#include "screens/menu/stage/SceneSlide.h"
#include "screens/menu/strip/CommonLevelPanel.h"
#include "screens/store/StartPanel_StorePanel.h"
#include "screens/store/StartPanel_StorePanel_Trail.h"
#include "screens/store/TrailingGoodsPrefab.h"
#include "services/ads/AdsRequestHelper.h"

using namespace engine;

namespace Vexa::UI::Panel {
namespace {

constexpr const char* kEventTipsKey = "EventPanelOpen";
constexpr const char* kConsentKey = "IsGdprApplicable";

// The Event tab is pointed out to those who have finished this big level of the first chapter.
constexpr int kEventTipsBigLevel = 4;

constexpr float kOpeningSeconds = 0.4f;
constexpr float kNextChapterDelay = 0.8f;
constexpr float kEventTipsSeconds = 2.0f;
constexpr float kEventTipsBlinkSeconds = 0.4f;
constexpr float kTitleBlinkSeconds = 0.7f;

// Returns a reference, so that what the panel writes here, such as IsEnterEventPanel, is what
// OpenMenu reads on a later visit.
MainPanelData& Memory() {
    return App::UI().MainPanelData_();
}

void SetShown(StartPanel_ChildPanel& page, bool isShown) {
    if (isShown) {
        page.ShowPanel();
    } else {
        page.HidePanel();
    }
}

}  // namespace

void StartPanel::Describe(Fields<StartPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("HomeToggle", &StartPanel::HomeToggle)
        .Add("EventToggle", &StartPanel::EventToggle)
        .Add("mainPanel", &StartPanel::mainPanel)
        .Add("_storePanel", &StartPanel::_storePanel)
        .Add("_settingPanel", &StartPanel::_settingPanel)
        .Add("_eventPanel", &StartPanel::_eventPanel)
        .Add("EuPanel", &StartPanel::EuPanel)
        .Add("eventTips", &StartPanel::eventTips)
        .Add("eventTipsBg", &StartPanel::eventTipsBg)
        .Add("mainMoveCurve", &StartPanel::mainMoveCurve)
        .Add("MainPanelGroup", &StartPanel::MainPanelGroup)
        .Add("MainSceneBtn", &StartPanel::MainSceneBtn)
        .Add("eventV", &StartPanel::eventV)
        .Method("OnHomeToggleTriger", &StartPanel::OnHomeToggleTriger)
        .Method("OnStoreToggleTriger", &StartPanel::OnStoreToggleTriger)
        .Method("OnEventToggleTriger", &StartPanel::OnEventToggleTriger)
        .Method("OnSettingToggleTriger", &StartPanel::OnSettingToggleTriger)
        .Method("OnMainSceneBtn", &StartPanel::OnMainSceneBtn)
        .Method("OnBtnClick", &StartPanel::OnBtnClick)
        .Method("OnTextBtnClick", &StartPanel::OnTextBtnClick)
        .Method("QuitGame", &StartPanel::QuitGame)
        .Method("NoQuit", &StartPanel::NoQuit)
        .Method("TestAdBtnClick", &StartPanel::TestAdBtnClick)
        .Method("TestViAds", &StartPanel::TestViAds);
}

// The getters from here to CurrentRoleId store nothing: they ask the strip, the chapter carousel
// or the store's row at each call, so a result should not be kept across a change of selection.
Ref<CommonLevelPanel> StartPanel::LevelPane() const {
    return mainPanel->LevelPanel();
}

int StartPanel::CurrentBigLevelId() const {
    return LevelPane()->CurrentSeleLevel().BigLevelID;
}

int StartPanel::CurrentLevelId() const {
    return LevelPane()->CurrentSeleLevel().LevelID;
}

int StartPanel::CurrentChapterId() const {
    return SceneSlide::Init()->currentChapter().ChapterId();
}

bool StartPanel::IsDrak() const {
    return SceneSlide::Init()->IsDrak();
}

// This is the carousel's own hook, so whoever subscribes here is listening to SceneSlide and not
// to this panel.
Hook<>& StartPanel::OnChangeChapterEvent() const {
    return SceneSlide::Init()->OnChangeChapter;
}

int StartPanel::CurrentRoleId() const {
    return _storePanel->List().CurrentData()->Data().Item->ID;
}

void StartPanel::OnCreate() {
    // The menu starts invisible and deaf to input. This has to come before OpenMenu below, which
    // undoes both.
    MainPanelGroup->SetAlpha(0.0f);
    MainPanelGroup->SetInteractable(false);
    Graphics::Globals().SetFloat("FireMode", 0.0f);
    if (Memory().GameIsOpen) OpenMenu(false);

    // The stored number must equal eventV: a player who saw version 1 is shown the hint again once
    // eventV is 2.
    const bool hasSeenEvents = Preferences::Has(kEventTipsKey) && Preferences::GetInt(kEventTipsKey) == eventV;
    eventTips->SetActive(App::Archive().IsBigLevelComplete(1, kEventTipsBigLevel) && !hasSeenEvents);
    // OnBtnClick stores the key, so the box does not return once the player has agreed.
    EuPanel->Owner().SetActive(AdsRequestHelper::needShowGDPRConsent() && !Preferences::Has(kConsentKey));
}

void StartPanel::OnEnable() {
    // Finishing an activity chapter says nothing about the main ones.
    if (std::exchange(Memory().IsUnLastChapterLevel, false) && !App::Battle().IsAcivity()) MoveToNextChapter();
}

void StartPanel::OnStart() {
    tween::Tint(*eventTipsBg, kBlack, kEventTipsBlinkSeconds).SetLoops(Tween::kForever, Loop::Yoyo);
    // If OnCreate has already opened the menu, the title is gone and must not start blinking.
    if (isOpenMainScene) return;
    tween::Fade(*MainSceneBtn, 0.0f, kTitleBlinkSeconds).SetEase(Ease::InQuad).SetLoops(Tween::kForever, Loop::Yoyo);
}

void StartPanel::OnFrame() {
    if (Input::WasKeyPressed(Key::Escape) && boxPanelIsClose) QuitGame();
}

void StartPanel::OnMainSceneBtn() {
    OpenMenu(true);
}

void StartPanel::OpenMenu(bool isAnim) {
    // The title can be tapped again while it fades, and OnCreate may have opened the menu already;
    // only the first call goes through.
    if (std::exchange(isOpenMainScene, true)) return;
    App::UI().ShowCommonPanel("ResourcePanel");
    // The camera is sent home before a tab is switched on, because the Event tab's handler moves
    // it to a position of its own, which a later move home would override.
    MoveCamare(isAnim);
    (Memory().IsEnterEventPanel ? EventToggle : HomeToggle)->SetOn(true);
}

void StartPanel::MoveCamare(bool isAnim) {
    const float seconds = isAnim ? kOpeningSeconds : 0.0f;
    MainSceneCamera::Inst()->Move(MainSceneCamera::kHomePosition, seconds, &mainMoveCurve);
    // Held back until the camera has arrived, so that the first tab, switched on during an
    // animated opening, comes without the glitch.
    CallAfter(seconds, {this, [this] { isGlitch = true; }});

    MainSceneBtn->SetInteractable(false);
    MainPanelGroup->SetInteractable(true);
    // FadeAway kills the endless blink started in OnStart before it fades, so the two do not fight
    // over the title's alpha.
    const Tween titleFade = FadeAway(*MainSceneBtn);
    const Tween menuFade = FadeTo(*MainPanelGroup, 1.0f);
    if (isAnim) return;
    // An opening without animation finishes both fades at once, so that the title is not seen on a
    // later visit.
    titleFade.Complete();
    menuFade.Complete();
}

// Input is off from the call until the carousel has been told to move, 0.8 seconds later, so the
// player cannot change the selection in between.
void StartPanel::MoveToNextChapter() {
    const auto move = [this] {
        mainPanel->OnSceneNextBtnClick();
        App::UI().SetInteractable(true);
    };
    App::UI().SetInteractable(false);
    tween::After(*this, kNextChapterDelay, {this, move});
}

// Only switching on can be refused; switching off goes through even for a tab that is not the
// current one. It records its tab too, so the old tab's off call must come before the new tab's on
// call if _currentPanel is to name the lit one.
bool StartPanel::SwitchTab(currentPanel tab, bool isOk) {
    if (isOk && _currentPanel == tab) return false;
    if (isGlitch) GlitchEffect::Inst()->Glitch();
    _currentPanel = tab;
    return true;
}

void StartPanel::OnHomeToggleTriger(bool isOk) {
    if (SwitchTab(currentPanel::Main, isOk)) SetShown(*mainPanel, isOk);
}

void StartPanel::OnStoreToggleTriger(bool isOk) {
    if (!SwitchTab(currentPanel::Store, isOk)) return;
    MainUI_ShopLight& light = *MainUI_ShopLight::Inst();
    if (isOk) {
        // The shop light is given the home page's present light before it enters the shop, so the
        // profile is set by the time the change begins.
        light.SetLevelProfile(mainPanel->CurrentLight());
        light.EnterShop();
    } else {
        light.ExitShop();
    }
    SetShown(*_storePanel, isOk);
}

void StartPanel::OnEventToggleTriger(bool isOk) {
    if (!SwitchTab(currentPanel::Event, isOk)) return;
    Memory().IsEnterEventPanel = isOk;
    // Leaving the tab before the hint's time is up cancels its dismissal, so the hint stays and is
    // not stored as seen; the next visit starts the count afresh.
    _eventTipsRoutine.Stop();
    if (isOk) _eventTipsRoutine = StartRoutine(DismissEventTips());

    // The event page is held as a plain object and not as a StartPanel_ChildPanel, so it is
    // switched directly, without locks or a fade.
    _eventPanel->SetActive(isOk);
    const Vec3 position = isOk ? MainSceneCamera::kEventPosition : MainSceneCamera::kHomePosition;
    // With a duration of 0 the camera jumps instead of flying.
    MainSceneCamera::Inst()->Move(position, 0.0f, &mainMoveCurve);
    MainUI_Scene::Inst()->SetShowLogo(!isOk);
}

void StartPanel::OnSettingToggleTriger(bool isOk) {
    if (SwitchTab(currentPanel::Setting, isOk)) SetShown(*_settingPanel, isOk);
}

// The hint counts as seen only after two seconds on the tab. Storing eventV, and not just a flag,
// is what lets OnCreate tell an old hint from a new one.
Routine StartPanel::DismissEventTips() {
    co_await RealSeconds(kEventTipsSeconds);
    eventTips->SetActive(false);
    Preferences::SetInt(kEventTipsKey, eventV);
}

void StartPanel::OnBtnClick() {
    // OnCreate looks only for the presence of this key, so the text stored under it does not
    // matter there.
    Preferences::SetString(kConsentKey, "OK");
    AdsRequestHelper::GrantGDPRConsent();
    FadeAway(*EuPanel);
}

void StartPanel::OnTextBtnClick(const std::string& url) {
    Engine::Current().GetPlatform().OpenUrl(url);
}

void StartPanel::QuitGame() {
    Log::Error("QuitGame!");
    boxPanelIsClose = true;
    Engine::Current().RequestQuit();
}

}  // namespace Vexa::UI::Panel
