#pragma once

#include "engine/scene/Component.h"

namespace Vexa {

// Base of the sixteen managers that sit on the game manager's object for the whole run.
class IManager : public engine::Component {
public:
    // The first start-up pass.
    virtual void OnRegist() {}
    // The second pass: by now every manager may use every other.
    virtual void OnInit() {}
    // The shutdown pass.
    virtual void OnRemove() {}
};

}  // namespace Vexa
