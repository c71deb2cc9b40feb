#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

class Floor;

// The skyline in the fog below a level: copies of one mesh, scattered over an endless grid. Each cell always looks the
// same, and only those in view are drawn. Nothing stands under a floor, where it would cost time unseen.
class Scenery : public engine::Renderer {
public:
    static void Describe(engine::Fields<Scenery>& fields);

    void Draw(engine::DrawList& list) override;

private:
    void OnCreate() override;

    void DrawCell(engine::DrawList& list, engine::Vec2i cell) const;

    engine::Mesh mesh;
    float spacing = 5.0f;
    float density = 0.5f;  // the share of the cells that hold a copy
    // Each copy takes its own value from these ranges.
    engine::Vec2 depth{4.0f, 9.0f};
    engine::Vec2 width{1.0f};  // multiplies the mesh's
    engine::Vec2 spin{};       // degrees a second
    float turnStep = 90.0f;    // copies are turned by multiples of this
    int seed = 0;

    std::vector<engine::Ref<Floor>> _floors;
};
