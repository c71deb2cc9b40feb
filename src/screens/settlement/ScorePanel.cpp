/*
 * Opens the store page for the app's package id, taken from the service settings, and then closes.
 * Closing by either route runs through ClosePanel, which clears the interstitial with the ads
 * manager before it hides the top panel.
 */
#include "screens/settlement/ScorePanel.h"

#include "engine/content/Fields.h"
#include "engine/platform/Platform.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using Vexa::App;

void ScorePanel::Describe(Fields<ScorePanel>& fields) {
    fields.Inherit<UIPanel>()
        .Method("OnStoreBtnClick", &ScorePanel::OnStoreBtnClick)
        .Method("OnMailBtnClick", &ScorePanel::OnMailBtnClick)
        .Method("ClosePanel", &ScorePanel::ClosePanel);
}

void ScorePanel::OnStoreBtnClick() {
    const ServiceSettings& settings = ServiceSettings::Get();
    Platform::Current().OpenUrl(settings.storeDetailsPage + "?id=" + settings.packageId);
    ClosePanel();
}

void ScorePanel::ClosePanel() {
    App::Ads().ClearInterstitia();
    App::UI().HideTopPanel(true);
}
