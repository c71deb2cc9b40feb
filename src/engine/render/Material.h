#pragma once

#include "engine/render/ShaderValues.h"

namespace engine {

// How a surface mixes with what is behind it. All but Premultiplied take straight alpha.
enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };

// What a surface is made of: a shader from content/shaders/, its values, and how it mixes with the picture.
// Everything that uses a material shares it; a renderer has values of its own for what is its alone.
class Material : public Asset {
public:
    static constexpr std::string_view kFolder = "materials";
    static void Describe(Fields<Material>& fields);

    // A material that its maker owns. Throws when there is no such shader.
    static std::unique_ptr<Material> Create(const std::string& shaderName, Blend blending = Blend::Opaque);

    const std::string& ShaderName() const { return shader; }
    ShaderValues& Values() { return values; }
    const ShaderValues& Values() const { return values; }

    // Only opaque surfaces write depth and cast shadows.
    Blend Blending() const { return blend; }
    bool TestsDepth() const { return depthTest; }
    bool IsTwoSided() const { return twoSided; }
    bool CastsShadows() const { return castsShadows && blend == Blend::Opaque; }
    bool ReceivesShadows() const { return receivesShadows; }
    // Added to the order of whatever is drawn with it.
    int Order() const { return order; }

private:
    void OnLoaded() override;

    std::string shader = "Unlit";
    ShaderValues values;
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool twoSided = false;  // for meshes: loose triangles always show both sides
    bool castsShadows = true;
    bool receivesShadows = false;  // for floors
    int order = 0;
};

}  // namespace engine
