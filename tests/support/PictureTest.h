#pragma once

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace engine

MATCHER_P3(IsColor, r, g, b, "") {
    constexpr double kTolerance = 0.03;
    return std::max<double>({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) < kTolerance;
}

// Draws off screen and reads the pixels back. The camera looks straight at the square from -5 to 5, on black, and
// there is neither light nor fog.
class PictureTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        platform->SetWindowSize({100, 100});
        camera = Spawn("{at: [0, 0, -10], Camera: {orthographic: true, size: 5, layers: default}}")
                     ->GetComponent<engine::Camera>();
        engine::Graphics::SetAmbient(engine::kBlack);
        engine::Graphics::Globals().SetVector("ZFogDirection", engine::Vec3(0.0f));
    }

    // Draws, and answers with what the window shows at that point of the play plane.
    engine::Color ColorAt(float x, float y) {
        return engine::Graphics::Capture().At(engine::Vec2i(camera->WorldToScreen({x, y, 0})));
    }

    engine::Ref<engine::Camera> camera;
};
