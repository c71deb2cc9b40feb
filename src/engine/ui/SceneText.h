#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace engine {

class Paragraph;

// Words that stand in the 3D scene, in the object's xy plane.
class SceneText final : public Component, public Drawable {
public:
    SceneText();
    ~SceneText() override;

    static void Describe(Fields<SceneText>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawList& list) override;

private:
    std::string text;
    float size = 1.0f;      // world units
    float maxWidth = 0.0f;  // above 0, longer lines wrap
    bool bold = false;
    Spot align;  // the spot of the text that lies on the object's origin
    Color color;
    std::unique_ptr<Paragraph> _paragraph;
};

}  // namespace engine
