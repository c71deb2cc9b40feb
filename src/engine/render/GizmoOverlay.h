#pragma once

#include "engine/core/System.h"

namespace engine {

class DrawList;

// Shows the components' gizmos over the scene while it is switched on, which F3 does in development mode.
class GizmoOverlay : public System {
public:
    void SetShown(bool isShown) { _isShown = isShown; }
    void Draw(DrawList& list) const;

private:
    void Run(Phase phase) override;

    bool _isShown = false;
};

}  // namespace engine
