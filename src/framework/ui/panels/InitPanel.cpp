/*
 * Runs the boot steps in order in one routine: it polls until the ads are initialized, awaits the
 * asset update, then updates the archive and loads the main scene.
 */
#include "framework/ui/panels/InitPanel.h"

#include "data/archive/ArchiveManager.h"
#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "services/ads/AdsManager.h"

using namespace engine;

namespace Vexa::UI::Panel {

Routine InitPanel::UpdateAsset() {
    co_await EndOfFrame();
    Log::Info("等待Ads Sdk初始化...");
    co_await Until([] { return App::Ads().isInitialized(); });
    Log::Info("Ads Sdk初始化完成");

    const Signal updated;
    // The archive and the scene wait until this setter has been called.
    App::Resource().UpdateAsset(updated.Setter());
    co_await updated;

    App::Archive().UpdateData();
    App::Scene().LoadMain({}, {}, {}, SceneManager::kLoadPanel);
}

}  // namespace Vexa::UI::Panel
