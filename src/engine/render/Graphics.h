#pragma once

#include <stdexcept>

#include "engine/render/Picture.h"
#include "engine/render/ShaderValues.h"

namespace engine {

// There is no display, or no OpenGL ES 3.0. Its text is one sentence for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

// The settings that every camera shares, and drawing on demand. Only Draw, Capture and SaveScreenshot need a graphics
// driver: without a window they start one off screen, and throw a GraphicsError when there is none.
class Graphics {
public:
    // Values that every shader can read. They start as content/shaders/Globals.yaml has them.
    static ShaderValues& Globals();
    static Color Ambient() { return Globals().GetColor("AmbientColor"); }
    static void SetAmbient(Color color) { Globals().SetColor("AmbientColor", color); }

    static bool HasShadows();
    static void SetShadows(bool hasShadows);
    // Whether the components' gizmos are drawn over the scene. In development mode F3 switches this.
    static void SetGizmos(bool areShown);

    static Vec2i WindowSize();
    // How finely scene cameras draw: the window's size until it is set. In a window of another shape they keep the
    // number of pixels.
    static Vec2i RenderSize();
    static void SetRenderSize(Vec2i size);
    // The render size in the window's proportions that has `pixels` across the window's shorter side, so that a
    // landscape window is drawn as finely as a portrait one.
    static Vec2i RenderSizeAcross(int pixels);

    // Draws the scene as it stands and waits until that is done. A window does this by itself every frame.
    static FrameStats Draw();
    static Picture Capture();
    static void SaveScreenshot(const std::string& path) { Capture().SavePng(path); }
};

}  // namespace engine
