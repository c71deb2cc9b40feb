#pragma once

#include "engine/scene/Component.h"

namespace Vexa::Controller {

// A scene's way in and way out. Every scene holds exactly one, and whoever changes the scene runs both routines to
// their end.
class SceneController : public engine::Component {
public:
    // Once the scene has been loaded.
    virtual engine::Routine Initialize() = 0;
    // Before the next scene is loaded.
    virtual engine::Routine Terminate() = 0;
};

}  // namespace Vexa::Controller
