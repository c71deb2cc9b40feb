#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasDrawable.h"

namespace engine {

struct Vertex;

// Where an effect is seen from.
struct EffectView {
    Vec3 right = kRight;
    Vec3 up = kUp;
    std::optional<Vec3> eye;  // none for a view without perspective

    Vec3 TowardsEye(Vec3 point) const { return eye ? Normalized(*eye - point) : glm::cross(up, right); }
};

// Base of particles, lines and trails: unlit, see-through quads that are built anew for each picture and shaped by
// the shader "Effect", so that all of them together take one draw call. Below a canvas, an effect draws in its turn
// among the widgets.
class Effect : public Renderer, public CanvasDrawable {
public:
    static void Describe(Fields<Effect>& fields);

    void Draw(DrawList& list) override;
    void Paint(Painter& painter) const override;

protected:
    // The vExtra of a vertex: which of the shader's shapes it belongs to, and two numbers that the shape reads.
    Vec4 ShapeCode(int shape, float first, float second) const { return {shape, first, second, additive}; }
    // Over the length of a ribbon or the life of a particle, from 0 to 1.
    Color ColorAt(float share) const;
    Clock GetClock() const { return clock; }
    void SetColors(Color start, Color end) { colors = {start, end}; }

    void OnEnable() override;

private:
    class Updater;

    // Once a frame while running, after the late callbacks, whether or not the frame is drawn.
    virtual void Advance(float /*seconds*/) {}
    virtual void AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const = 0;

    std::vector<Color> colors;  // evenly spread; they multiply `color`
    Curve fade;                 // multiplies alpha
    float glow = 1.0f;          // multiplies brightness
    float additive = 1.0f;      // 1 adds light to what is behind; 0 covers it, as smoke does
    Clock clock = Clock::Game;

    bool _isListed = false;
};

}  // namespace engine
