#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

// Shows a mesh at its object's pose, with the material "Lit" unless it is given another.
//
//     MeshRenderer: {mesh: {sphere: 0.5}, material: Glow, color: player}
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Mesh& GetMesh() const { return mesh; }
    void SetMesh(Mesh newMesh) { mesh = std::move(newMesh); }

    // How much of its own colour it gives off beyond what the material says: at 1 and above it glows.
    float Emission() const { return emission; }
    void SetEmission(float newEmission) { emission = newEmission; }

    void Draw(DrawList& list) override;

private:
    void OnCreate() override;

    Mesh mesh;
    float emission = 0.0f;
};

}  // namespace engine
