/*
 * Compares the version kept in the settings with the running one, and runs PlayerArchiveChecker on
 * the pair before it raises the install or upgrade event.
 */
#include "data/archive/VersionChecker.h"

#include "data/archive/PlayerArchiveChecker.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/settings/SetManager.h"

using namespace engine;
using Vexa::App;
namespace EventNames = Vexa::Data::EventNames;

void VersionChecker::Check() {
    const VersionParse stored(App::Set().AppVersion());
    const VersionParse running(Platform::Current().Info().appVersion);
    const bool isOnDisk = PlayerArchiveChecker::Check(stored, running);
    // A null stored version goes on even if the running one is 0.0.0 too, so a first start still
    // announces an installation.
    if (!stored.IsNull() && VersionParse::Compare(stored, running) == 0) return;

    if (isOnDisk) App::Set().RefreshVersion();
    if (stored.IsNull()) {
        App::Event().Call(EventNames::App::Install);
    } else {
        App::Event().Call(EventNames::App::Upgrade, stored.Version(), running.Version());
        Log::Info("App.Upgrade");
    }
}
