/*
 * Keeps a UI tree fitted to the view of an orthographic camera and paints it depth first. Rebuild
 * scales and centres the canvas on the camera, then has everything below it arranged; Draw only
 * walks the result. Sizes and screen conversions all go through Scale, which compares the window
 * with the reference size. PaintTree gives each object its own copy of the parent's look, so tint,
 * warp and clip build up on the way down without reaching siblings.
 */
#include "engine/ui/Canvas.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color kDisabledTint{0.75f, 0.75f, 0.75f, 0.5f};

Vec2 WindowSize() {
    return Platform::Current().WindowSize();
}

// The point itself stays put, as p * (1 - s) + p * s is p.
Mat4 ScalingAbout(Vec3 point, float scale) {
    return glm::scale(glm::translate(Mat4(1.0f), point * (1.0f - scale)), Vec3(scale));
}

// What an object adds to the look that it inherits.
void Restyle(Painter::Look& look, const Object& object) {
    if (const CanvasGroup* group = Enabled<CanvasGroup>(object)) look.tint.a *= group->Alpha();
    if (const Control* control = Enabled<Control>(object)) {
        look.tint =
            look.tint * (control->IsInteractable() ? Lerp(kWhite, kPressedTint, control->PressDepth()) : kDisabledTint);
        look.warp =
            look.warp * ScalingAbout(object.ToWorld(ToVec3(LocalAreaOf(object).Center())), control->DrawScale());
    }
    // Comes after the control's warp, so that the opening scales with a pressed control. A turned
    // mask clips to the upright rectangle around it.
    if (Enabled<Mask>(object)) {
        const Area opening = LocalAreaOf(object).Transformed(look.warp * object.WorldMatrix());
        look.clip = look.clip ? look.clip->Overlap(opening) : opening;
    }
}

void PaintTree(DrawList& list, const Object& object, Painter::Look look) {
    Restyle(look, object);
    // A look that is transparent or clipped to nothing stays so further down, so the whole subtree
    // is skipped.
    if (look.tint.a <= 0.0f || (look.clip && look.clip->IsEmpty())) return;

    for (const auto& component : object.ComponentList()) {
        const auto* drawable = component->IsRunning() ? dynamic_cast<CanvasDrawable*>(component.get()) : nullptr;
        if (!drawable) continue;
        Painter painter(list, object, look);
        drawable->Paint(painter);
    }
    for (const Object* child : object.ChildList()) {
        if (child->IsActive()) PaintTree(list, *child, look);
    }
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("camera", &Canvas::camera).Add("onWidgetUsed", &Canvas::onWidgetUsed);
}

void Canvas::Validate() const {
    if (!camera || !camera->IsOrthographic()) throw std::invalid_argument("a canvas needs an orthographic camera");
    // Rebuild moves and scales the canvas after the camera, and would move a camera below it
    // along.
    if (camera->Owner().IsInside(Owner())) throw std::invalid_argument("a canvas's camera must not be below it");
}

void Canvas::OnEnable() {
    GetSystem<UiSystem>().AddCanvas(*this);
    Rebuild();
}

void Canvas::OnDisable() {
    GetSystem<UiSystem>().RemoveCanvas(*this);
}

Vec2 Canvas::Size() const {
    return WindowSize() / Scale();
}

float Canvas::Scale() const {
    const Vec2 scales = WindowSize() / kReferenceSize;
    // In a window 2 times as wide and 1.5 times as high as the reference, a match of 0 gives 2, 1
    // gives 1.5 and 0.5 gives 1.75.
    return Lerp(scales.x, scales.y, Match());
}

float Canvas::Match() const {
    // A match that was set holds only for the window size it was set at. At other sizes the
    // smaller scale is taken, so the reference size fits in whole.
    if (_matchedWindow == Platform::Current().WindowSize()) return _match;
    const Vec2 scales = WindowSize() / kReferenceSize;
    return scales.x > scales.y ? 1.0f : 0.0f;
}

void Canvas::SetMatch(float match) {
    _match = Clamp01(match);
    // Must be noted before Rebuild, which reads the match through Size.
    _matchedWindow = Platform::Current().WindowSize();
    Rebuild();
}

Vec2 Canvas::ScreenToLocal(Vec2 screenPoint) const {
    return (screenPoint - WindowSize() * 0.5f) / Scale();
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return Owner().ToWorld(ToVec3(ScreenToLocal(screenPoint)));
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    return ToVec2(Owner().ToLocal(worldPoint)) * Scale() + WindowSize() * 0.5f;
}

void Canvas::Rebuild() {
    if (camera) {
        // Makes the canvas as high as the camera's view: an orthographic size of 5 and a canvas
        // height of 1000 give a scale of 0.01.
        const Vec3 scale(2.0f * camera->OrthographicSize() / Size().y);
        if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
        const Vec2 center = camera->Owner().Position2D();
        if (Owner().Position2D() != center) Owner().SetPosition2D(center);
    }
    Arranger::Arrange(Owner());
}

void Canvas::Draw(DrawList& list) {
    if (camera == &list.GetCamera()) PaintTree(list, Owner(), {});
}

}  // namespace engine
