#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A wall along a line. It makes the mesh of the MeshRenderer beside it and its collider from one outline, so that
// the ball bounces exactly where the wall is seen.
class WallLine : public engine::Component {
public:
    static void Describe(engine::Fields<WallLine>& fields);

private:
    void Validate() const override { Outline(); }
    void OnCreate() override;

    std::vector<engine::Vec2> Outline() const;

    std::vector<engine::Vec2> line;
    float thickness = 0.6f;
};
