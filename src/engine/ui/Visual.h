#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "engine/ui/CanvasDrawable.h"

namespace engine {

// What images and texts have in common.
class Visual : public Component, public CanvasDrawable {
public:
    static void Describe(Fields<Visual>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // None for the ordinary look. Its shader finds the place within the rectangle, from 0 to 1, in vExtra.xy.
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { material = value; }
    // Values for this visual alone, which hide the material's.
    ShaderValues& Values() { return values; }

    void Paint(Painter& painter) const final;

private:
    virtual void PaintIn(Painter& painter, const Area& area) const = 0;

    Color color;
    Ref<Material> material;
    ShaderValues values;
};

}  // namespace engine
