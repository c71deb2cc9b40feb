#pragma once

#include "engine/render/ImageEffect.h"

// Base of the image effects that make their own material from a shader.
class PostEffectsBase : public engine::ImageEffect {
public:
    // `material` if it already uses the shader, else a new one. Null when there is no such shader.
    static std::unique_ptr<engine::Material> CheckShaderAndCreateMaterial(const std::string& shader,
                                                                          std::unique_ptr<engine::Material> material);
};
