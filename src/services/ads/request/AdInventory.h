#pragma once

#include <map>
#include <optional>

#include "services/ads/request/Adapters.h"
#include "services/ads/request/CombinedDriver.h"
#include "services/ads/request/WrappedDriver.h"
#include "services/sdk/MediationSdk.h"

namespace Ads {

// The drivers and adapters of one kind of ad. It builds them when they are first asked for, which starts the
// requests, so ask only once the service is up.
class AdInventory {
public:
    // The context and `adSource` must outlive the inventory.
    AdInventory(AdKind kind, std::vector<AdsSlot> slots, std::vector<AdsPlacement> placements, RequestContext& context,
                std::string& adSource);

    int PlacementCount() const { return static_cast<int>(_placements.size()); }
    // Throws for an id without a placement.
    AdsAdapter& Adapter(int adapterId);
    bool IsSlotLoaded(char slotCode) const;

private:
    const DriverList& Drivers();

    AdKind _kind;
    std::vector<AdsSlot> _slots;
    std::vector<AdsPlacement> _placements;
    RequestContext& _context;
    std::string& _adSource;
    std::optional<DriverList> _drivers;
    std::map<int, WrappedAdapter> _adapters;
};

}  // namespace Ads
