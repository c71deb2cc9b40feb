/*
 * Hands back the caller's material while its shader name still matches, and otherwise replaces it.
 */
#include "level/effects/PostEffectsBase.h"

#include "engine/content/Content.h"

using namespace engine;

std::unique_ptr<Material> PostEffectsBase::CheckShaderAndCreateMaterial(const std::string& shader,
                                                                        std::unique_ptr<Material> material) {
    if (material && material->ShaderName() == shader) return material;
    // The file is looked up first, so a missing shader yields null. The old material is freed
    // either way.
    return content::Locate("shaders/" + shader + ".glsl") ? Material::Create(shader) : nullptr;
}
