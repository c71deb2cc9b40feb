/*
 * Turns a camera's settings and its object's pose into matrices, and converts points with them.
 * The screen conversions scale the viewport ones by the pixel size, and those rest on ViewMatrix
 * and ProjectionMatrix, so a matrix set in place of either reaches them all. In these points z is
 * the distance ahead of the camera, not clip depth.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The lens opens up for oddly shaped windows, and must not turn inside out.
constexpr float kNarrowestView = 1.0f;
constexpr float kWidestView = 170.0f;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic)
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("size", &Camera::size)
        .Add("nearPlane", &Camera::nearPlane)
        .Add("farPlane", &Camera::farPlane)
        .Add("layers", &Camera::layers)
        .Add("background", &Camera::background)
        .Add("order", &Camera::order)
        .Add("overlay", &Camera::overlay)
        .Add("hdr", &Camera::hdr)
        .Add("target", &Camera::target);
}

void Camera::Validate() const {
    if (farPlane <= nearPlane) throw std::invalid_argument("farPlane must lie beyond nearPlane");
    // Only a perspective lens needs a near plane above 0; an orthographic view may start at or
    // behind the camera.
    if (orthographic ? size <= 0.0f : nearPlane <= 0.0f) {
        throw std::invalid_argument(orthographic ? "size must be above 0" : "nearPlane must be above 0");
    }
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Scene::FindComponents<Camera>()) {
        if (!camera->IsRunning() || camera->overlay || camera->Target()) continue;
        // Among equal orders the last one found wins.
        if (!main || camera->order >= main->order) main = camera;
    }
    return main;
}

void Camera::SetPlanes(float nearDistance, float farDistance) {
    nearPlane = nearDistance;
    farPlane = farDistance;
}

TexturePtr Camera::Target() const {
    return target ? target->GetTexture() : _target;
}

void Camera::SetTarget(TexturePtr texture) {
    // Target prefers this reference, so leaving it set would hide the new texture.
    target = nullptr;
    _target = std::move(texture);
}

Vec2i Camera::PixelSize() const {
    const TexturePtr texture = Target();
    return texture ? texture->Size() : Platform::Current().WindowSize();
}

float Camera::Aspect() const {
    // Converting to floats first avoids integer division: 540 by 960 gives 0.5625, not 0.
    const Vec2 pixels = PixelSize();
    return pixels.x / pixels.y;
}

Mat4 Camera::ViewMatrix() const {
    if (_viewMatrix) return *_viewMatrix;
    // The translation applies first: it brings the camera to the origin, and then the inverse
    // rotation turns the world.
    return glm::translate(glm::mat4_cast(Inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (_projectionMatrix) return *_projectionMatrix;
    if (orthographic) return glm::orthoLH_NO(-size * Aspect(), size * Aspect(), -size, size, nearPlane, farPlane);
    const float angle = Clamp(fieldOfView, kNarrowestView, kWidestView) * kDegreesToRadians;
    return glm::perspectiveLH_NO(angle, Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 view = ViewMatrix() * Vec4(point, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the distance ahead, which is 0 level with the camera; such points land
    // in the middle of the view.
    const Vec2 centered = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2(0.0f);
    return {centered * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Mat4 projection = ProjectionMatrix();
    // The diagonal terms are the inverse of the half extents, per unit of distance in perspective.
    // With a 90 degree view, projection[1][1] is 1, so at z = 10 the view reaches 10 up and down.
    const Vec2 halfView = (orthographic ? 1.0f : point.z) / Vec2(projection[0][0], projection[1][1]);
    return glm::inverse(ViewMatrix()) * Vec4((Vec2(point) * 2.0f - 1.0f) * halfView, point.z, 1.0f);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1.0f);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1.0f));
}

ViewRay Camera::ScreenRay(Vec2 pixel) const {
    // At distance 0 a perspective ray starts at the camera itself, an orthographic one at the
    // pixel's own place beside it.
    const Vec3 origin = ScreenToWorld({pixel, 0.0f});
    return {origin, Normalized(ScreenToWorld({pixel, farPlane}) - origin)};
}

Vec3 Camera::ScreenToPlane(Vec2 pixel, float z) const {
    const ViewRay ray = ScreenRay(pixel);
    // A ray parallel to the plane never meets it, so the origin's x and y are kept.
    if (ray.direction.z == 0.0f) return {ray.origin.x, ray.origin.y, z};
    // From z = -10 to the plane at 0 with direction.z = 0.8, the ray runs 12.5 units.
    return ray.origin + ray.direction * ((z - ray.origin.z) / ray.direction.z);
}

}  // namespace engine
