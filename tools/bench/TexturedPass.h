#pragma once

#include "engine/render/gl/Pipeline.h"

namespace bench {

// The least that a frame can cost: one texture copied over the whole window.
class TexturedPass {
public:
    TexturedPass() { Draw(); }  // compiles the shader

    void Draw() const {
        engine::gl::Device& device = engine::gl::Pipeline::Get().GetDevice();
        device.Bind(_screen);
        device.DrawScreen("post/Copy", 0, _source, nullptr, {});
        device.WaitUntilDrawn();
    }

private:
    engine::TexturePtr _source = engine::Texture::Create(engine::Graphics::WindowSize(), {});
    engine::gl::Surface _screen{engine::Texture::CreateTarget(engine::Graphics::WindowSize()), nullptr};
};

}  // namespace bench
