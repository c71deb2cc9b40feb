#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Lights what a camera sees. Of the lights on its layers, a camera takes the last directional and the last point
// light in the tree. A directional light shines along its object's forward axis, and throws shadows onto the floor.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    static void Describe(Fields<Light>& fields);

    Kind GetKind() const { return kind; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Intensity() const { return intensity; }
    void SetIntensity(float newIntensity) { intensity = newIntensity; }
    float Range() const { return range; }
    void SetRange(float newRange) { range = newRange; }
    float ShadowStrength() const { return shadowStrength; }
    float FloorZ() const { return floorZ; }

private:
    Kind kind = Kind::Directional;
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;           // how far a point light reaches
    float shadowStrength = 0.55f;  // 0 for no shadows, 1 for black ones
    float floorZ = 0.5f;           // the plane that shadows fall on: a ball's radius below the play plane
};

}  // namespace engine
