#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

struct DrawState;

// Base of the components that show something in the scene with a material: meshes, lines, trails and particles.
class Renderer : public Component, public Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    // The material is shared with everything else that uses it.
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> newMaterial) { material = newMaterial; }

    // Multiplies the material's colour. Renderers that differ only in this are still drawn together.
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

    // Values for this renderer alone, which hide the material's. They cost it a draw call of its own.
    ShaderValues& Values() { return values; }
    const ShaderValues& Values() const { return values; }

    int Order() const { return order; }
    void SetOrder(int newOrder) { order = newOrder; }

protected:
    // The material, the values and the order.
    DrawState State() const;

private:
    Ref<Material> material;
    Color color;
    ShaderValues values;
    int order = 0;
};

}  // namespace engine
