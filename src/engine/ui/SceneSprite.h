#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite that stands in the 3D scene, centred in the object's xy plane.
class SceneSprite final : public Component, public Drawable {
public:
    static void Describe(Fields<SceneSprite>& fields);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawList& list) override;

private:
    Sprite sprite;
    float size = 1.0f;  // of its longer side, in world units
    Color color;
};

}  // namespace engine
