#pragma once

#include "engine/scene/Component.h"

namespace Vexa::Tool {

// Lets its object survive scene loads.
class DontDestoryOnLoad : public engine::Component {
private:
    void OnCreate() override { Owner().SetPersistent(true); }
};

}  // namespace Vexa::Tool
