#pragma once

#include "engine/core/System.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Rehearsal.h"

namespace engine {
class Component;
class Drawable;
class Light;
}  // namespace engine

namespace engine::gl {

// Draws a frame: finds the cameras, and has each draw what it sees. It reads the scene and changes nothing in it.
class Pipeline : public System {
public:
    // Makes the pipeline on first use, with a context off screen unless a window has one.
    static Pipeline& Get();

    FrameStats DrawToWindow() { return DrawFrame({}); }
    FrameStats DrawOffScreen();
    Picture Capture();

    Device& GetDevice() { return _device; }

private:
    struct Shown {
        Drawable* drawable;
        int layer;
    };

    FrameStats DrawFrame(const Surface& screen);
    Surface OffScreen();
    void Survey();
    void Note(Component& component);
    void DrawScene(const Camera& camera, const Surface& destination, Vec2i size);
    void DrawOverlay(const Camera& camera, const Surface& screen);
    void Collect(const Camera& camera, bool rehearses = false);
    View ViewOf(const Camera& camera, Vec2i size, float range) const;
    void AddLights(const Camera& camera, View& view) const;

    Device _device;
    DrawList _list;
    Rehearsal _rehearsal;
    std::vector<const Camera*> _cameras;
    std::vector<const Light*> _lights;
    std::vector<Shown> _shown;
};

}  // namespace engine::gl
