#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Vexa::Tool {

// Shows the smoothed frame time and rate at the top left of the window, above every panel.
class FPSDisplay : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float deltaTime = 0.0f;  // seconds
    engine::Ref<engine::Object> _strip;
    engine::Ref<engine::Text> _label;
};

}  // namespace Vexa::Tool
