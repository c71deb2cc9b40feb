/*
 * Shared helpers that work through the app's UI and resource managers.
 */
#include "screens/common/ScreenTools.h"

#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"

using Vexa::App;

void Refuse(const std::string& tipKey) {
    App::UI().ShowTips(tipKey, true);
    App::Resource().CreateWithAudio("Deny");
}

UiLock::UiLock() {
    App::UI().Root().AddLock();
}

UiLock::~UiLock() {
    // The app may be gone before the lock is, and then there is nothing to unlock.
    if (App::IsInit()) App::UI().Root().RemoveLock();
}

void ResourceBarShare::SetHeld(bool isHeld) {
    // The new state is stored before any return. Asking twice for the same state does nothing, so
    // one holder doesn't show or hide the bar twice in a row.
    if (std::exchange(_isHeld, isHeld) == isHeld || !App::IsInit()) return;
    if (isHeld) {
        App::UI().ShowCommonPanel("ResourcePanel");
    } else {
        App::UI().HideCommonPanel();
    }
}
