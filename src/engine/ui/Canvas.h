#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Event.h"
#include "engine/ui/Area.h"

namespace engine {

class Camera;

// The root of a UI: a sheet in front of an orthographic camera that covers the window exactly. Its own space is in
// reference pixels from the middle of the window, and it is scaled so that the whole reference area always fits.
// What is below it draws in tree order, and takes touches in the opposite order.
class Canvas final : public Component, public Drawable {
public:
    static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};

    static void Describe(Fields<Canvas>& fields);

    Ref<Camera> GetCamera() const { return camera; }

    // In reference pixels.
    Vec2 Size() const;
    // Window pixels to one reference pixel.
    float Scale() const;
    // 0 when the reference width fills the window and 1 when the height does. A match that is set holds until the
    // window changes size.
    float Match() const;
    void SetMatch(float match);

    // Screen points are window pixels from the bottom left corner.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;

    // Fits the window and lays everything out now, rather than at the end of the frame.
    void Rebuild();

    void Draw(DrawList& list) override;

    // The player has used a button or a toggle.
    Event<> onWidgetUsed;

private:
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> camera;  // not below the canvas, whose scale would move it
    float _match = 0.0f;
    Vec2i _matchedWindow{};
};

}  // namespace engine
