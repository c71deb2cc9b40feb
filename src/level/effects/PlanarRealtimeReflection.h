#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "level/effects/GaussianBlur.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

// Makes the flat mesh beside it a mirror. A camera of its own draws the scene from behind the surface into a texture,
// which the surface's shader gets as _ReflectionTex, with _ProjMatrix to take a point of the world to its place there.
class PlanarRealtimeReflection : public engine::Component, public BlurSettings {
public:
    static void Describe(engine::Fields<PlanarRealtimeReflection>& fields);

    void OnFieldsChanged() override;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    // The normal, then the negated distance from the origin along it.
    engine::Vec4 PlaneOf(const engine::MeshRenderer& surface) const;
    void MakeCameraAndTexture();
    void Aim(const engine::Camera& viewer, engine::Vec4 plane) const;

    bool m_DisablePixelLights = true;
    int m_TextureResolution = 1024;
    float m_clipPlaneOffset = 0.07f;
    bool m_NormalsFromMesh = false;  // or else the object's up axis is the normal
    // For a surface that lies in front of the object's position, or behind it.
    bool m_BaseClipOffsetFromMesh = false;
    bool m_BaseClipOffsetFromMeshInverted = false;
    engine::LayerMask m_ReflectLayers = engine::LayerMask::All();
    bool enableBlur = false;
    std::string blurShader;

    engine::Ref<engine::Camera> _viewer;
    engine::Ref<engine::Camera> _reflectionCamera;
    engine::Ref<GaussianBlur> blur;
    engine::TexturePtr m_ReflectionTexture;
};
