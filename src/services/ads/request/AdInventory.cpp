/*
 * Builds the drivers and adapters for one kind of ad on first request and keeps them. Adapter
 * creates the shared driver list if needed, combines the placement's slots into one driver and
 * wraps that for the caller.
 */
#include "services/ads/request/AdInventory.h"

#include <stdexcept>

#include <fmt/core.h>

#include "services/ads/request/SdkDrivers.h"

namespace Ads {
namespace {

std::unique_ptr<BaseDriver> MakeSdkDriver(AdKind kind, const std::string& adUnitId) {
    if (kind == AdKind::Rewarded) return std::make_unique<ALMaxRewardedDriver>(adUnitId);
    return std::make_unique<ALMaxInterstitialDriver>(adUnitId);
}

}  // namespace

AdInventory::AdInventory(AdKind kind, std::vector<AdsSlot> slots, std::vector<AdsPlacement> placements,
                         RequestContext& context, std::string& adSource)
    : _kind(kind),
      _slots(std::move(slots)),
      _placements(std::move(placements)),
      _context(context),
      _adSource(adSource) {}

// Expects an id of zero or more, which GetAdapter checks. A map keeps its elements in place, so
// earlier references survive later insertions.
AdsAdapter& AdInventory::Adapter(int adapterId) {
    if (const auto built = _adapters.find(adapterId); built != _adapters.end()) return built->second;
    if (adapterId >= PlacementCount())
        throw std::out_of_range(fmt::format("ad adapter {} has no placement", adapterId));

    const std::string& slots = _placements[adapterId].slots;
    // A placement that names no slots gets every slot in the list.
    auto driver = std::make_unique<CombinedDriver>(Drivers(), slots.empty() ? Drivers().Codes() : slots);
    return _adapters.try_emplace(adapterId, std::move(driver), _adSource).first->second;
}

// Builds nothing itself, so it answers false until the first adapter has been asked for.
bool AdInventory::IsSlotLoaded(char slotCode) const {
    const BaseDriver* driver = _drivers ? _drivers->Find(slotCode) : nullptr;
    return driver && driver->isLoaded();
}

const DriverList& AdInventory::Drivers() {
    if (_drivers) return *_drivers;

    _drivers.emplace();
    for (const AdsSlot& slot : _slots) {
        // A skipped slot gets no driver, so its code stays out of the list.
        if (slot.mediation != AdsMediationType::ALMAX) continue;
        _drivers->Set(slot.code,
                      std::make_unique<WrappedDriver>(MakeSdkDriver(_kind, slot.slotId), slot.strategy, _context));
    }
    return *_drivers;
}

}  // namespace Ads
