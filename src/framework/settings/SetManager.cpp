/*
 * Keeps the player's settings in Preferences and passes changes on. OnRegist writes defaults for
 * missing keys; OnInit then reads the stored values and applies sound, frame rate, shadows and the
 * FPS display, so it needs those defaults and the sound manager in place. The flag setters other
 * than SetFPSDisplay share ChangeFlag, which stores, applies and announces in that order. No value
 * is cached here: each getter reads Preferences again.
 */
#include "framework/settings/SetManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/FPSDisplay.h"

using namespace engine;
using Vexa::App;

namespace {

using Keys = SetManager::Keys;

constexpr int kHighFrameRate = 120;
constexpr int kLowFrameRate = 30;

// Written only where the key is missing, so a changed default does not reach a player who already
// has a stored value.
constexpr std::pair<const char*, int> kDefaults[] = {
    {Keys::Audio, 1},
    {Keys::HighFPS, 1},
    {Keys::SSAO, 0},
    {Keys::SquintMode, 1},
    {Keys::DisplayAxis, 1},
    {Keys::ReverseAxis, 0},
    {Keys::FPSDisplay, 0},
    {Keys::Shadow, 1},
    {Keys::Bloom, 1},
    {Keys::HDR, 1},
    {Keys::GraphicLevel, SetManager::kMiddleGraphics},
};

void ApplyAudio(bool isOn) {
    isOn ? App::Sound().UnMute() : App::Sound().Mute();
}

void ApplyFrameRate(bool isHigh) {
    Time::SetTargetFrameRate(isHigh ? kHighFrameRate : kLowFrameRate);
}

// Stores a flag, applies it if there is a way to, and announces it.
void ChangeFlag(const char* key, Vexa::Data::EventName<bool> event, bool isOn, void (*apply)(bool) = nullptr) {
    // Stored first, so a listener that reads the setting back during the event gets the new value.
    Preferences::SetInt(key, isOn ? 1 : 0);
    if (apply) apply(isOn);
    App::Event().Call(event, isOn);
}

const std::string& RunningVersion() {
    return Platform::Current().Info().appVersion;
}

}  // namespace

void SetManager::OnRegist() {
    CheckSeting();
}

void SetManager::OnInit() {
    UseNormalSetting();
}

// The setters do not call Save themselves; this is the class's one explicit save.
void SetManager::OnRemove() {
    Preferences::Save();
}

int SetManager::GraphicLevel() const {
    return Preferences::GetInt(Keys::GraphicLevel, kMiddleGraphics);
}

void SetManager::SetGraphicLevel(int level) {
    Store(Keys::GraphicLevel, level);
    App::Event().Call(EventNames::Set::GraphicLevel, level);
}

void SetManager::SetAudio(bool isok) {
    ChangeFlag(Keys::Audio, EventNames::Set::Audio, isok, ApplyAudio);
}

void SetManager::SetHighFPS(bool isok) {
    ChangeFlag(Keys::HighFPS, EventNames::Set::HighFPS, isok, ApplyFrameRate);
}

// Stores 0 and announces false even when asked for true, so listeners and the stored flag agree.
void SetManager::SetSSAO(bool /*isok*/) {
    ChangeFlag(Keys::SSAO, EventNames::Set::SSAO, false);
}

void SetManager::SetSquintMode(bool isok) {
    ChangeFlag(Keys::SquintMode, EventNames::Set::SquintMode, isok);
}

void SetManager::SetDisplayAxis(bool isok) {
    ChangeFlag(Keys::DisplayAxis, EventNames::Set::DisplayAxis, isok);
}

void SetManager::SetReverseAxis(bool isok) {
    ChangeFlag(Keys::ReverseAxis, EventNames::Set::ReverseAxis, isok);
}

// The lookup keeps a repeated true from adding a second display. UseNormalSetting also comes
// through here, with the stored value.
void SetManager::SetFPSDisplay(bool isok) {
    const auto display = GetComponent<Vexa::Tool::FPSDisplay>();
    if (isok && !display) Owner().AddComponent<Vexa::Tool::FPSDisplay>();
    if (!isok && display) display->RemoveNow();
    Store(Keys::FPSDisplay, isok ? 1 : 0);
}

void SetManager::SetShadow(bool isok) {
    ChangeFlag(Keys::Shadow, EventNames::Set::Shadow, isok, Graphics::SetShadows);
}

void SetManager::SetBloom(bool isok) {
    ChangeFlag(Keys::Bloom, EventNames::Set::Bloom, isok);
}

void SetManager::SetHDR(bool isok) {
    ChangeFlag(Keys::HDR, EventNames::Set::HDR, isok);
}

std::string SetManager::AppVersion() const {
    return Preferences::GetString(Keys::AppVersion);
}

void SetManager::SetVersion(const std::string& version) {
    Preferences::SetString(Keys::AppVersion, version);
}

// RefreshVersion makes the two equal, so ask this before calling it.
bool SetManager::IsVersionDiff() const {
    return AppVersion() != RunningVersion();
}

std::string SetManager::RefreshVersion() {
    SetVersion(RunningVersion());
    return AppVersion();
}

bool SetManager::ExistSetting(const std::string& name) const {
    return Preferences::Has(name);
}

void SetManager::Store(const std::string& name, int value) {
    Preferences::SetInt(name, value);
}

bool SetManager::Flag(const char* name) const {
    // Only 1 counts as on; a stored 2 reads as off.
    return Preferences::GetInt(name) == 1;
}

void SetManager::CheckSeting() {
    for (const auto& [key, value] : kDefaults) {
        if (!ExistSetting(key)) Store(key, value);
    }
    if (!ExistSetting(Keys::AppVersion)) SetVersion("");
    // This is the stored version, which can be an earlier run's until RefreshVersion is called.
    Log::Info("App Version:{0}", AppVersion());
}

// Calls the appliers directly, so sound, frame rate and shadows are neither stored again nor
// announced.
void SetManager::UseNormalSetting() {
    ApplyAudio(Audio());
    ApplyFrameRate(HighFPS());
    Graphics::SetShadows(Shadow());
    SetFPSDisplay(FPSDisplay());
}
