/*
 * Keeps a rectangle's size and its place relative to an anchor. The object's local position is the
 * only stored place; the anchored one is worked out from it and _anchorPoint, the anchor as last
 * seen. Changes of size run Arranger at once, and FollowAnchor carries the object along when its
 * anchor has moved.
 */
#include "engine/ui/Rect.h"

#include "engine/content/Fields.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Enabled.h"

namespace engine {

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("size", &Rect::size)
        .Add("maxSize", &Rect::maxSize)
        .Add("anchor", &Rect::anchor)
        .Add("pivot", &Rect::pivot)
        .Add("margin", &Rect::margin)
        .Add("floating", &Rect::floating)
        .Add("_anchorPoint", &Rect::_anchorPoint);  // so that a copy of a placed object stays where it is
}

// One value serves both axes: 200 means 200 by 200, while [fill, 200] fills the width and fixes
// the height. A `fill` or `fit` leaves the stored length as it was.
void Rect::Extent::Read(const Node& node) {
    if (node.IsList() && node.Items().size() != 2) node.Expected("[width, height]");
    for (const int axis : {0, 1}) {
        const Node& length = node.IsList() ? node.Items()[axis] : node;
        if (length.IsNumber()) {
            sizing[axis] = Sizing::Fixed;
            value[axis] = length.AsFloat();
        } else if (length.Text() == "fill" || length.Text() == "fit") {
            sizing[axis] = length.Text() == "fill" ? Sizing::Fill : Sizing::Fit;
        } else {
            length.Expected("a number, fill or fit");
        }
    }
}

void Rect::SetSize(Vec2 value) {
    size = {value, {Sizing::Fixed, Sizing::Fixed}};
    Rebuild();
}

void Rect::SetWidth(float width) {
    Fix(0, width);
}

void Rect::SetHeight(float height) {
    Fix(1, height);
}

// The other axis keeps its own sizing, unlike in SetSize, which fixes both.
void Rect::Fix(int axis, float length) {
    size.sizing[axis] = Sizing::Fixed;
    size.value[axis] = length;
    Rebuild();
}

Vec2 Rect::AnchoredPosition() const {
    return ToVec2(Owner().LocalPosition()) - _anchorPoint;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    MoveTo(_anchorPoint + position);
}

void Rect::Rebuild() {
    Arranger::Arrange(Owner());
}

void Rect::FollowAnchor(const Area& parentArea) {
    // On a filled axis the anchor has no say, as the pivot must sit at its own share of the area
    // for the edges to meet. In a parent from -100 to 100, a pivot share of 0.25 lies at -50, and
    // a width of 200 then reaches from -100 to 100.
    const Vec2 share(Fills(0) ? pivot.share.x : anchor.share.x, Fills(1) ? pivot.share.y : anchor.share.y);
    const Vec2 anchorPoint = margin.Inside(parentArea).At(share);
    const Vec2 position = ToVec2(Owner().LocalPosition());
    const Handle parent = Owner().Parent().Identity();

    // A new parent together with a new local position means that the object has kept its place in the world.
    const bool staysPut = _lastParent && *_lastParent != parent && position != _lastPosition;
    // Moving by the anchor's own shift keeps the offset: if the anchor goes from 100 to 150, an
    // object at 110 goes to 160. This needs the old _anchorPoint, which is therefore replaced only
    // afterwards.
    MoveTo(staysPut ? position : position + (anchorPoint - _anchorPoint));
    _anchorPoint = anchorPoint;
    _lastParent = parent;
}

// Keeps z, and leaves the object untouched when nothing changes. _lastPosition is noted either
// way, so that FollowAnchor can tell a position set elsewhere from one set here.
void Rect::MoveTo(Vec2 localPosition) {
    const Vec3 old = Owner().LocalPosition();
    if (localPosition != ToVec2(old)) Owner().SetLocalPosition(ToVec3(localPosition, old.z));
    _lastPosition = localPosition;
}

// The object's own Rect goes first, then its Canvas, then whatever its parent covers, with the
// numbers taken over unchanged. A root with neither gives an empty area.
Area LocalAreaOf(const Object& object) {
    if (const Rect* rect = Enabled<Rect>(object)) return rect->LocalArea();
    if (const Canvas* canvas = Enabled<Canvas>(object)) return {canvas->Size() * -0.5f, canvas->Size() * 0.5f};
    return object.Parent() ? LocalAreaOf(*object.Parent()) : Area();
}

namespace tween {

Tween AnchoredMove(Rect& rect, Vec2 position, float seconds) {
    return To(rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, position, seconds);
}

Tween AnchoredMove(Rect& rect, Axis axis, float coordinate, float seconds) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto get = [index](const Rect& moved) { return moved.AnchoredPosition()[index]; };
    // Reads the position again at each step and changes one coordinate, so tweens of x and y can
    // run side by side.
    const auto set = [index](Rect& moved, float value) {
        Vec2 position = moved.AnchoredPosition();
        position[index] = value;
        moved.SetAnchoredPosition(position);
    };
    return To(rect, get, set, coordinate, seconds);
}

// Goes through SetSize, so both axes become fixed and the layout is rebuilt at each step.
Tween Resize(Rect& rect, Vec2 size, float seconds) {
    return To(rect, &Rect::Size, &Rect::SetSize, size, seconds);
}

}  // namespace tween
}  // namespace engine
