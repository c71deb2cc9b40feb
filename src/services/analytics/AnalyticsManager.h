#pragma once

#include <string>

#include "framework/IManager.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Vexa {

// Turns what happens in the game into analytics and attribution events. Nobody calls it: it listens on the event
// bus, and on its own account reports only the app's start, pauses and end.
class AnalyticsManager : public IManager {
public:
    using stepType = Vexa::stepType;
    using resultType = Vexa::resultType;
};

}  // namespace Vexa
