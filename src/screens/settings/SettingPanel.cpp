/*
 * Binds the settings page's widgets to the shared settings. On creation it copies the settings
 * into cached fields, and paints the widgets from that copy. From then on a switch or a graphics
 * choice is compared with its cached value, and only a real change goes on to SetManager. Language
 * choices have no cached copy and go straight to LocalizationManger. The graphics step and the
 * language list are animated, and each keeps its tween in a field so that a new one can finish the
 * old one first.
 */
#include "screens/settings/SettingPanel.h"

#include <algorithm>
#include <array>

#include "data/language/LocalizationManger.h"
#include "engine/content/Fields.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/App.h"
#include "framework/settings/SetManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"

using namespace engine;
using Vexa::App;

namespace {

using LanguageType = LocalizationManger::LanguageType;

// In the order of graphicType.
constexpr std::array kGraphicsLabels{"Low", "Middle", "High"};
// An int, because StepGraphics adds a direction to it that can be -1.
constexpr int kGraphicsCount = kGraphicsLabels.size();

// In the order of LanguageType, whose values count from 1.
constexpr std::array<std::string_view, 10> kLanguageNames{"简体中文", "English", "日本語",      "Português", "Français",
                                                          "Deutsche", "Español", "русскийязык", "繁體中文",  "한국어"};

// This is the time for one half of a graphics step, which so takes 0.6 seconds in all, and for the
// whole fold of the language list.
constexpr float kSlideSeconds = 0.3f;
// In reference pixels.
constexpr float kClosedListHeight = 108.0f;
constexpr float kOpenListHeight = 405.0f;
constexpr float kArrowUp = 90.0f;

// Stores the new value and calls the setter only if the old one differed. The cache is written
// before the setter runs, so a setter that led back here with the same value would find nothing to
// do.
void Change(bool& known, bool isOn, void (SetManager::*set)(bool)) {
    if (std::exchange(known, isOn) != isOn) (App::Set().*set)(isOn);
}

}  // namespace

// OnLanguageClick is overloaded, so each entry needs a cast to pick one, and the one that takes a
// string is registered under a name of its own.
void SettingPanel::Describe(Fields<SettingPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("_is45", &SettingPanel::_is45)
        .Add("_audio", &SettingPanel::_audio)
        .Add("_reverseAxis", &SettingPanel::_reverseAxis)
        .Add("_showAxis", &SettingPanel::_showAxis)
        .Add("graphicText", &SettingPanel::graphicText)
        .Add("LanguageArr", &SettingPanel::LanguageArr)
        .Add("LanguageElement", &SettingPanel::LanguageElement)
        .Add("currentLanguageText", &SettingPanel::currentLanguageText)
        .Method("OnHighFPSChange", &SettingPanel::OnHighFPSChange)
        .Method("OnBloomChange", &SettingPanel::OnBloomChange)
        .Method("OnHDRChange", &SettingPanel::OnHDRChange)
        .Method("OnShadowChange", &SettingPanel::OnShadowChange)
        .Method("OnSSAOChange", &SettingPanel::OnSSAOChange)
        .Method("OnFPSDisplayChange", &SettingPanel::OnFPSDisplayChange)
        .Method("OnGraphicLowChange", &SettingPanel::OnGraphicLowChange)
        .Method("OnGraphicMiddleChange", &SettingPanel::OnGraphicMiddleChange)
        .Method("OnGraphicHighChange", &SettingPanel::OnGraphicHighChange)
        .Method("OnGraphicUp", &SettingPanel::OnGraphicUp)
        .Method("OnGraphicDown", &SettingPanel::OnGraphicDown)
        .Method("OnLanguageClick", static_cast<void (SettingPanel::*)()>(&SettingPanel::OnLanguageClick))
        .Method("OnLanguageChosen",
                static_cast<void (SettingPanel::*)(const std::string&)>(&SettingPanel::OnLanguageClick))
        .Method("OnBackClick", &SettingPanel::OnBackClick);
}

// It lies inside the settings page, so the UI manager never opens it.
void SettingPanel::OnCreate() {
    _is45->onChange.Add(this, &SettingPanel::OnSquintModeChange);
    _audio->onChange.Add(this, &SettingPanel::OnAudioChange);
    _reverseAxis->onChange.Add(this, &SettingPanel::OnReverseAxisChange);
    _showAxis->onChange.Add(this, &SettingPanel::OnDisplayAxisChange);
    // Initialize fills the cached values that OnPreEnter shows. The other way round, the toggles
    // would show the defaults, all off.
    Initialize();
    OnPreEnter();
}

// Takes the copy that later changes are compared with. After these settings are altered elsewhere
// this has to run again, because the comparison never asks the manager.
void SettingPanel::Initialize() {
    const SetManager& settings = App::Set();
    _highFPSValue = settings.HighFPS();
    _audioValue = settings.Audio();
    _reverseAxisValue = settings.ReverseAxis();
    _showAxisValue = settings.DisplayAxis();
    _shadowValue = settings.Shadow();
    _SSAOValue = settings.SSAO();
    _bloomValue = settings.Bloom();
    _hdrValue = settings.HDR();
    _squintModeValue = settings.SquintMode();
    _fpsDisplayValue = settings.FPSDisplay();
    _graphicLevelValue = settings.GraphicLevel();
}

void SettingPanel::OnPreEnter() {
    UIPanel::OnPreEnter();
    _is45->SetOnSilently(_squintModeValue);
    _audio->SetOnSilently(_audioValue);
    _reverseAxis->SetOnSilently(_reverseAxisValue);
    _showAxis->SetOnSilently(_showAxisValue);
    // A level out of range leaves the carousel as it is. The subtraction takes the three constants
    // to be consecutive, so that kMiddleGraphics gives 1, the index of "Middle".
    if (_graphicLevelValue >= SetManager::kLowGraphics && _graphicLevelValue <= SetManager::kHighGraphics) {
        currentGraphic = static_cast<graphicType>(_graphicLevelValue - SetManager::kLowGraphics);
        ShowGraphicsLabel();
    }
    ShowCurrentLanguage();
}

void SettingPanel::OnSquintModeChange(bool isOn) {
    Change(_squintModeValue, isOn, &SetManager::SetSquintMode);
}

void SettingPanel::OnAudioChange(bool isOn) {
    Change(_audioValue, isOn, &SetManager::SetAudio);
}

void SettingPanel::OnHighFPSChange(bool isOn) {
    Change(_highFPSValue, isOn, &SetManager::SetHighFPS);
}

void SettingPanel::OnReverseAxisChange(bool isOn) {
    Change(_reverseAxisValue, isOn, &SetManager::SetReverseAxis);
}

void SettingPanel::OnDisplayAxisChange(bool isOn) {
    Change(_showAxisValue, isOn, &SetManager::SetDisplayAxis);
}

void SettingPanel::OnBloomChange(bool isOn) {
    Change(_bloomValue, isOn, &SetManager::SetBloom);
}

void SettingPanel::OnHDRChange(bool isOn) {
    Change(_hdrValue, isOn, &SetManager::SetHDR);
}

void SettingPanel::OnShadowChange(bool isOn) {
    Change(_shadowValue, isOn, &SetManager::SetShadow);
}

void SettingPanel::OnSSAOChange(bool isOn) {
    Change(_SSAOValue, isOn, &SetManager::SetSSAO);
}

void SettingPanel::OnFPSDisplayChange(bool isOn) {
    Change(_fpsDisplayValue, isOn, &SetManager::SetFPSDisplay);
}

// Switching off is ignored in these three handlers: the level is set by the choice that switches
// on.
void SettingPanel::OnGraphicLowChange(bool isOn) {
    if (isOn) SetGraphicLevel(SetManager::kLowGraphics);
}

void SettingPanel::OnGraphicMiddleChange(bool isOn) {
    if (isOn) SetGraphicLevel(SetManager::kMiddleGraphics);
}

void SettingPanel::OnGraphicHighChange(bool isOn) {
    if (isOn) SetGraphicLevel(SetManager::kHighGraphics);
}

// A new level also overwrites HDR, shadow and bloom: off at the low level, on at the other two.
// Choosing the same level again returns early, so effects that were switched singly since then
// survive it. SSAO does not follow the level.
void SettingPanel::SetGraphicLevel(int level) {
    if (std::exchange(_graphicLevelValue, level) == level) return;
    App::Set().SetGraphicLevel(level);
    const bool hasEffects = level != SetManager::kLowGraphics;
    OnHDRChange(hasEffects);
    OnShadowChange(hasEffects);
    OnBloomChange(hasEffects);
}

// The old label slides out to one side, and the new one in from the other.
void SettingPanel::StepGraphics(int direction) {
    // Both slides would move the same label, so a running one is finished before the next begins.
    Graphictw.Complete();
    // Adding the count keeps the result from 0 to 2 in both directions: down from low is (0 - 1 +
    // 3) % 3 = 2, high, and up from high is (2 + 1 + 3) % 3 = 0, low.
    const int position = (static_cast<int>(currentGraphic) + direction + kGraphicsCount) % kGraphicsCount;
    currentGraphic = static_cast<graphicType>(position);
    SetGraphicLevel(SetManager::kLowGraphics + position);

    Object& label = graphicText->Owner();
    // One width of the parent, signed by the direction. With a width of 400 and a step down, side
    // is -400: the old label leaves to +400 and the new one enters from -400.
    const float side = LocalAreaOf(*label.Parent()).Size().x * static_cast<float>(direction);
    // One object plays both labels. Between the two moves, while it is a full width away, it jumps
    // to the other side and takes the text of currentGraphic, which holds the new level by then.
    const auto changeSides = [this, side] {
        graphicText->Owner().SetLocalPosition(kRight * side);
        ShowGraphicsLabel();
    };
    Graphictw = Sequence(label)
                    .Append(tween::LocalMove(label, tween::Axis::X, -side, kSlideSeconds))
                    .AppendCallback({this, changeSides})
                    .Append(tween::LocalMove(label, tween::Axis::X, 0.0f, kSlideSeconds));
}

void SettingPanel::ShowGraphicsLabel() {
    graphicText->SetText(kGraphicsLabels.at(static_cast<int>(currentGraphic)));
}

void SettingPanel::ShowLanguageList(bool isShown) {
    Languagetw.Complete();
    // Set at once and not when the fold ends, so a click during the fold turns it round.
    isShowLanguage = isShown;
    const float height = isShown ? kOpenListHeight : kClosedListHeight;
    Languagetw = tween::To(*LanguageElement, &Rect::Height, &Rect::SetHeight, height, kSlideSeconds);
    tween::LocalRotate(*LanguageArr, kForward * (isShown ? kArrowUp : -kArrowUp), kSlideSeconds);
}

// The index in the table plus 1 is the LanguageType value: "日本語" stands at index 2 and gives 3. A
// name that is not in the table changes no language, but the choice is still marked as made and
// the list still closes.
void SettingPanel::OnLanguageClick(const std::string& language) {
    Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
    if (const auto found = std::ranges::find(kLanguageNames, language); found != kLanguageNames.end()) {
        LocalizationManger::Init().SetLang(static_cast<int>(found - kLanguageNames.begin()) + 1);
    }
    ShowCurrentLanguage();
    ShowLanguageList(false);
}

void SettingPanel::ShowCurrentLanguage() {
    const LanguageType language = LocalizationManger::Init().CurrentLanguage();
    // Damaged preferences may hold any number, and this page is where the player mends that.
    const bool isKnown = language >= LanguageType::简体中文 && language <= LanguageType::한국어;
    // The range is checked before the index is formed, as a stored 0 would give -1.
    const std::string_view name = isKnown ? kLanguageNames[static_cast<int>(language) - 1] : "?";
    // Russian is shown by a shorter word than the table holds, but OnLanguageClick still has to be
    // given the table's spelling.
    currentLanguageText->SetText(std::string(language == LanguageType::русскийязык ? "русский" : name));
}

void SettingPanel::OnBackClick() {
    App::UI().HideTopPanel(true);
}
