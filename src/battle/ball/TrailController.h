#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

// Sits on every trail that a ball can wear.
class TrailController : public engine::Component {
public:
    static void Describe(engine::Fields<TrailController>& fields);

    // Erases what has been drawn, so that a ball that jumps leaves no line across the level.
    void Clear();

private:
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
};
