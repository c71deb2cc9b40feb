#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace engine {

// The rectangle of a UI object, in the canvas's reference pixels. It hangs from an anchor in its parent's rectangle
// and follows when that changes. The object's own position is the only position there is, so code and tweens may move
// it by world, local or anchored position alike; in content, `at` is the offset from the anchor.
//
//     Rect: {anchor: Top, size: [fill, 200], margin: [40, 0]}
//
// An object without a Rect covers the same area as its parent.
class Rect final : public Component {
public:
    // Where a width or a height comes from.
    enum class Sizing {
        Fixed,
        Fill,  // the parent's, less the margins; along a Layout, a share of what the others leave
        Fit,   // what the object's layout, text or sprite needs
    };

    static void Describe(Fields<Rect>& fields);

    Vec2 Size() const { return size.value; }
    float Width() const { return size.value.x; }
    float Height() const { return size.value.y; }
    // These make the size fixed.
    void SetSize(Vec2 value);
    void SetWidth(float width);
    void SetHeight(float height);

    // The offset of the pivot from the anchor. A Layout places its children anew every frame.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // In the object's own space, whose origin is the pivot.
    Area LocalArea() const { return {-pivot.share * size.value, (1.0f - pivot.share) * size.value}; }

    // Lays out this object and all below it now, rather than at the end of the frame.
    void Rebuild();

private:
    friend class Arranger;

    // Content writes one value or [width, height]; each is a number, `fill` or `fit`.
    struct Extent {
        Vec2 value{};
        std::array<Sizing, 2> sizing{Sizing::Fill, Sizing::Fill};

        void Read(const Node& node);
    };

    void OnEnable() override { Rebuild(); }
    void OnParentChanged() override { Rebuild(); }

    bool Fills(int axis) const { return size.sizing[axis] == Sizing::Fill; }
    bool Fits(int axis) const { return size.sizing[axis] == Sizing::Fit; }
    void Fix(int axis, float length);
    void FollowAnchor(const Area& parentArea);
    void MoveTo(Vec2 localPosition);

    Extent size;
    Vec2 maxSize{std::numeric_limits<float>::max()};  // limits `fill` and `fit`
    Spot anchor;
    Spot pivot;
    Margins margin;         // shrinks the parent's rectangle before the anchor and `fill` apply
    bool floating = false;  // left alone by the parent's Layout
    Vec2 _anchorPoint{};    // in the parent's space, as last seen
    Vec2 _lastPosition{};
    std::optional<Handle> _lastParent;
};

// The area that an object covers, in its own space, whether or not it has a Rect.
Area LocalAreaOf(const Object& object);

namespace tween {

Tween AnchoredMove(Rect& rect, Vec2 position, float seconds);
Tween AnchoredMove(Rect& rect, Axis axis, float coordinate, float seconds);
Tween Resize(Rect& rect, Vec2 size, float seconds);

}  // namespace tween
}  // namespace engine
