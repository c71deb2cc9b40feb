#pragma once

#include <string>

#include "framework/IManager.h"
#include "services/analytics/AnalyticsTypes.h"

class Properties;

namespace Vexa {

// Turns what happens in the game into analytics and attribution events. Nobody calls it: it listens on the event
// bus, and on its own account reports only the app's start, pauses and end.
class AnalyticsManager : public IManager {
public:
    using stepType = Vexa::stepType;
    using resultType = Vexa::resultType;

    void OnInit() override;
    void OnRemove() override;

    // Tells the attribution service of a milestone. One without a token in the settings goes with an empty one.
    void SendAdjustEvent(const std::string& eventName);
    static void DebugLog(const Properties& properties, const std::string& name);

private:
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    void InitEvent();
    void OnStrengthChanged(int change);
    // Reports the strength spent since the last pause, and starts counting anew.
    void TrackStrengthExpend(std::string_view occasion);

    int _expendStrengthSum = 0;   // never positive
    double _lastPauseTime = 0.0;  // game seconds
};

}  // namespace Vexa
