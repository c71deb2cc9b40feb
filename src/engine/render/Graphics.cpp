/*
 * Passes static calls on to the systems that hold the state: settings to one shared
 * GraphicsSettings, the gizmo switch to the overlay, the window's size to the platform, and
 * drawing to the GL pipeline.
 */
#include "engine/render/Graphics.h"

#include "engine/content/Content.h"
#include "engine/platform/Platform.h"
#include "engine/render/GizmoOverlay.h"
#include "engine/render/gl/Pipeline.h"

namespace engine {

namespace {

struct GraphicsSettings : System {
    GraphicsSettings() { globals.Read(content::Document("shaders/Globals.yaml")); }

    ShaderValues globals;
    bool hasShadows = true;
    // Empty until SetRenderSize is called, and RenderSize follows the window until then.
    std::optional<Vec2i> renderSize;
};

GraphicsSettings& Settings() {
    return GetSystem<GraphicsSettings>();
}

}  // namespace

ShaderValues& Graphics::Globals() {
    return Settings().globals;
}

bool Graphics::HasShadows() {
    return Settings().hasShadows;
}

void Graphics::SetShadows(bool hasShadows) {
    Settings().hasShadows = hasShadows;
}

void Graphics::SetGizmos(bool areShown) {
    GetSystem<GizmoOverlay>().SetShown(areShown);
}

Vec2i Graphics::WindowSize() {
    return Platform::Current().WindowSize();
}

Vec2i Graphics::RenderSize() {
    return Settings().renderSize.value_or(WindowSize());
}

void Graphics::SetRenderSize(Vec2i size) {
    Settings().renderSize = glm::max(size, Vec2i(1));
}

Vec2i Graphics::RenderSizeAcross(int pixels) {
    const Vec2i window = WindowSize();
    // Multiplying first keeps the ratio in whole numbers, rounded down: 720 pixels across a 1080
    // by 1920 window give 720 by 1280, while dividing first would give 720 by 720.
    if (window.x <= window.y) return {pixels, window.y * pixels / window.x};
    return {window.x * pixels / window.y, pixels};
}

FrameStats Graphics::Draw() {
    return gl::Pipeline::Get().DrawOffScreen();
}

Picture Graphics::Capture() {
    return gl::Pipeline::Get().Capture();
}

}  // namespace engine
