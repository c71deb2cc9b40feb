#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

struct ViewRay {
    Vec3 origin{};
    Vec3 direction{};  // of length 1
};

// Looks along its object's forward axis and draws the layers of its mask. Its arithmetic needs no graphics.
//
// Cameras with a target draw first. Then a scene camera draws at the render size, through the bloom and the image
// effects on its object, and fills the window. Last, overlay cameras draw on top at the window's own size.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    // The running scene camera that ends up on screen, if there is one. This searches the scene: keep the answer.
    static Ref<Camera> Main();

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool isOrthographic) { orthographic = isOrthographic; }
    // From bottom to top, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    // Half the height of an orthographic view.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight) { size = halfHeight; }
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }
    void SetPlanes(float nearDistance, float farDistance);

    LayerMask Mask() const { return layers; }
    void SetMask(LayerMask mask) { layers = mask; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    // Among cameras of one kind, higher is later.
    int Order() const { return order; }
    void SetOrder(int newOrder) { order = newOrder; }
    bool IsOverlay() const { return overlay; }
    void SetOverlay(bool isOverlay) { overlay = isOverlay; }
    // Whether colours brighter than white survive until the bloom has seen them.
    bool IsHdr() const { return hdr; }
    void SetHdr(bool isHdr) { hdr = isHdr; }
    bool UsesPointLight() const { return _usesPointLight; }
    void SetUsesPointLight(bool isUsed) { _usesPointLight = isUsed; }
    // Null for a camera that draws to the window.
    TexturePtr Target() const;
    void SetTarget(TexturePtr texture);

    // The size of the window or of the target.
    Vec2i PixelSize() const;
    float Aspect() const;

    // View space is like the world: x right, y up, z ahead. Clip space runs from -1 to 1 on every axis.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // For mirrors: these stand in for the pose and the lens until they are taken away.
    void SetViewMatrix(std::optional<Mat4> matrix) { _viewMatrix = matrix; }
    void SetProjectionMatrix(std::optional<Mat4> matrix) { _projectionMatrix = matrix; }

    // A screen point is pixels from the bottom left corner, and as z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // The same with x and y from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    ViewRay ScreenRay(Vec2 pixel) const;
    // Where that pixel shows the plane at `z`.
    Vec3 ScreenToPlane(Vec2 pixel, float z = 0.0f) const;

private:
    void Validate() const override;

    bool orthographic = false;
    float fieldOfView = 45.0f;
    float size = 5.0f;
    float nearPlane = 0.3f;
    float farPlane = 200.0f;
    LayerMask layers = LayerMask::All();
    Color background = kBlack;
    int order = 0;
    bool overlay = false;
    bool hdr = true;
    Ref<RenderTarget> target;

    bool _usesPointLight = true;
    TexturePtr _target;
    std::optional<Mat4> _viewMatrix;
    std::optional<Mat4> _projectionMatrix;
};

}  // namespace engine
