#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasDrawable.h"

namespace engine {

class Material;

// What images and texts have in common.
class Visual : public Component, public CanvasDrawable {
public:
    static void Describe(Fields<Visual>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // None for the ordinary look.
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value);

private:
    Color color;
    Ref<Material> material;
};

}  // namespace engine
