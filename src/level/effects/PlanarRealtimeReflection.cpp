/*
 * Renders a mirrored view of the scene for a flat surface. Each late frame finds the viewing
 * camera, checks that it can show the surface, makes the helper camera and texture if needed,
 * works out the mirror plane and aims the helper with it. The surface then receives the texture
 * and a matrix for looking it up. OnDisable removes the helper camera and the texture.
 */
#include "level/effects/PlanarRealtimeReflection.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kUnreflectedLayer = 4;

// Moves a point back by twice its distance from the plane, which needs a normal of length 1. For
// the plane (0, 1, 0, -2), a point at height 5 is 3 above it and lands at 5 - 6 = -1.
Mat4 ReflectionIn(Vec4 plane) {
    return Mat4(1.0f) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0.0f), plane);
}

// Tilts the near plane onto `plane`, which is in view space, so that nothing behind the mirror is drawn.
Mat4 ClippedAt(Vec4 plane, const Mat4& projection) {
    // The view-space point that projects to the far corner on the plane's side, with a clip w of
    // 1.
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(plane)), 1.0f, 1.0f);
    // Only the depth row changes, so the picture keeps its shape. A point on the plane gets depth
    // -w, which is the near limit. The far corner gets 2 - 1 = 1, the far limit.
    return glm::row(projection, 2, plane * (2.0f / glm::dot(plane, farCorner)) - glm::row(projection, 3));
}

// Takes clip coordinates from -1..1 to texture coordinates in 0..1: -1 becomes -0.5 + 0.5 = 0, and
// 1 becomes 1.
Mat4 ClipToTexture() {
    return glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
}

}  // namespace

void PlanarRealtimeReflection::Describe(Fields<PlanarRealtimeReflection>& fields) {
    using Self = PlanarRealtimeReflection;
    fields.Inherit<BlurSettings>()
        .Add("m_DisablePixelLights", &Self::m_DisablePixelLights)
        .Add("m_TextureResolution", &Self::m_TextureResolution)
        .Add("m_clipPlaneOffset", &Self::m_clipPlaneOffset)
        .Add("m_NormalsFromMesh", &Self::m_NormalsFromMesh)
        .Add("m_BaseClipOffsetFromMesh", &Self::m_BaseClipOffsetFromMesh)
        .Add("m_BaseClipOffsetFromMeshInverted", &Self::m_BaseClipOffsetFromMeshInverted)
        .Add("m_ReflectLayers", &Self::m_ReflectLayers)
        .Add("enableBlur", &Self::enableBlur)
        .Add("blurShader", &Self::blurShader);
}

void PlanarRealtimeReflection::OnFieldsChanged() {
    // Copies just the BlurSettings part of this component into the blur, so later edits to the
    // fields reach it too.
    if (enableBlur && blur) static_cast<BlurSettings&>(*blur) = *this;
}

void PlanarRealtimeReflection::OnLateFrame() {
    if (!_viewer || !_viewer->IsRunning()) _viewer = Camera::Main();
    const Ref<MeshRenderer> surface = GetComponent<MeshRenderer>();
    // Seen here means enabled and on a layer the viewer draws; whether the surface is inside the
    // view is not tested.
    const bool isSeen = _viewer && surface && surface->IsEnabled() && _viewer->Mask().Contains(Owner().Layer());
    if (_reflectionCamera) _reflectionCamera->SetEnabled(isSeen);
    if (!isSeen) return;

    MakeCameraAndTexture();
    Aim(*_viewer, PlaneOf(*surface));
    surface->Values().SetTexture("_ReflectionTex", m_ReflectionTexture);
    // The viewer's own matrices serve here, because mirroring leaves points on the plane where
    // they are, so they fall on the same spot in both pictures.
    surface->Values().SetMatrix("_ProjMatrix", ClipToTexture() * _viewer->ProjectionMatrix() * _viewer->ViewMatrix());
}

void PlanarRealtimeReflection::OnDisable() {
    if (_reflectionCamera) _reflectionCamera->Owner().DestroyNow();
    if (const Ref<MeshRenderer> surface = GetComponent<MeshRenderer>())
        surface->Values().SetTexture("_ReflectionTex", nullptr);
    m_ReflectionTexture = nullptr;
}

Vec4 PlanarRealtimeReflection::PlaneOf(const MeshRenderer& surface) const {
    Vec3 normal = Owner().Up();
    float offset = m_clipPlaneOffset;
    if (const Mesh& mesh = surface.GetMesh()) {
        const MeshVertex& first = mesh.Data()->vertices.front();
        if (m_NormalsFromMesh) normal = Owner().Rotation() * first.normal;
        const float reach = Distance(Owner().Position(), Owner().ToWorld(first.position));
        // If both flags are set, the first one wins. The distance itself has no sign, so the flag
        // decides the direction.
        offset += m_BaseClipOffsetFromMesh ? reach : m_BaseClipOffsetFromMeshInverted ? -reach : 0.0f;
    }
    // A positive offset shifts the plane along the normal: at height 2, facing up, with an offset
    // of 0.07, the last part is -2.07 and the plane lies at 2.07.
    return {normal, -glm::dot(normal, Owner().Position()) - offset};
}

void PlanarRealtimeReflection::MakeCameraAndTexture() {
    // The target is square, so comparing the width is enough to notice a changed resolution.
    if (!m_ReflectionTexture || m_ReflectionTexture->Size().x != m_TextureResolution)
        m_ReflectionTexture = Texture::CreateTarget(Vec2i(m_TextureResolution));

    if (!_reflectionCamera) {
        const Ref<Object> object = CreateObject("Surface Refl Camera for " + Owner().Name());
        _reflectionCamera = object->AddComponent<Camera>();
        if (enableBlur) {
            blur = object->AddComponent<GaussianBlur>();
            blur->SetShader(blurShader);
        }
        // A newly added blur still has default settings, so they are copied in at once.
        OnFieldsChanged();
    }
    // Set each time, because the texture may just have been replaced.
    _reflectionCamera->SetTarget(m_ReflectionTexture);
}

void PlanarRealtimeReflection::Aim(const Camera& viewer, Vec4 plane) const {
    Camera& camera = *_reflectionCamera;
    camera.SetBackground(viewer.Background());
    camera.SetOrthographic(viewer.IsOrthographic());
    camera.SetMask(m_ReflectLayers & ~LayerMask::Of(kUnreflectedLayer));
    camera.SetUsesPointLight(!m_DisablePixelLights);

    // The rightmost matrix acts first: the world is mirrored, then seen from the viewer.
    const Mat4 view = viewer.ViewMatrix() * ReflectionIn(plane);
    camera.SetViewMatrix(view);
    // Planes transform by the inverse transpose of the matrix that moves points; this brings the
    // plane into the mirrored view space that ClippedAt expects.
    camera.SetProjectionMatrix(ClippedAt(glm::transpose(glm::inverse(view)) * plane, viewer.ProjectionMatrix()));
}
