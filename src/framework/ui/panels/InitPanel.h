#pragma once

#include "framework/ui/UIPanel.h"

namespace Vexa::UI::Panel {

// The boot screen. It shows the logo while the ad service starts and the archive is brought up to date, then loads
// the main scene, which takes the panel away.
class InitPanel : public UIPanel {
public:
    void OnLateEnter() override { StartRoutine(UpdateAsset()); }

private:
    engine::Routine UpdateAsset();
};

}  // namespace Vexa::UI::Panel
