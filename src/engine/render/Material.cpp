/*
 * Binds a material's fields to their content names and makes sure that its shader exists, whether
 * the material is loaded or made in code.
 */
#include "engine/render/Material.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::shader)
        .Add("values", &Material::values)
        .Add("blend", &Material::blend)
        .Add("depthTest", &Material::depthTest)
        .Add("twoSided", &Material::twoSided)
        .Add("castsShadows", &Material::castsShadows)
        .Add("receivesShadows", &Material::receivesShadows)
        .Add("order", &Material::order);
}

std::unique_ptr<Material> Material::Create(const std::string& shaderName, Blend blending) {
    auto material = std::make_unique<Material>();
    material->shader = shaderName;
    material->blend = blending;
    // Runs the same check as a loaded material gets. If it throws, the unique_ptr frees the
    // material.
    material->OnLoaded();
    return material;
}

void Material::OnLoaded() {
    // Looks only for the file, shaders/Unlit.glsl for "Unlit"; nothing is compiled here.
    if (!content::Locate("shaders/" + shader + ".glsl")) throw std::invalid_argument("there is no shader " + shader);
}

}  // namespace engine
