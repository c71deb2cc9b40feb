/*
 * Moves a content rectangle behind a view, by finger, by its own momentum or by a set position.
 * All of these measure the room left with SlackOn and move the content through Shift. While a drag
 * lasts, OnLateFrame tracks the content's velocity; afterwards Glide spends it and brings content
 * that is past its end back. Moves are found by comparing positions once a frame, so onScroll also
 * reports those made by other code.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30.0f;
constexpr float kSpringRate = 12.0f;
constexpr float kVelocityTrackingRate = 25.0f;

constexpr float kPullPastEnd = 0.35f;  // the share of the finger's move that the content still follows
constexpr float kSlowestGlide = 5.0f;  // reference pixels a second
constexpr float kCloseEnough = 0.5f;   // reference pixels

// What is left of something that fades at `rate`.
float Decay(float rate, float seconds) {
    // Exponential, so two short frames leave as much as one long frame of the same total. At a
    // rate of 12, a sixtieth of a second leaves about 82%.
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical)
        .Add("inertia", &ScrollView::inertia)
        .Add("elastic", &ScrollView::elastic)
        .Add("onScroll", &ScrollView::onScroll);
}

void ScrollView::Validate() const {
    // SlackOn compares the content's local position with the view's area directly, which holds
    // only for a direct child.
    if (!content || content->Owner().Parent() != &Owner()) {
        throw std::invalid_argument("a scroll view's content must be one of its children");
    }
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (_isDragged && seconds > 0.0f) {
        const Vec2 velocity = (content->AnchoredPosition() - _lastPosition) / seconds;
        // Smooths out uneven finger moves: at 60 frames a second about 66% of the old velocity
        // stays and 34% comes from this frame. The check for zero time above guards the division.
        _velocity = inertia ? Lerp(velocity, _velocity, Decay(kVelocityTrackingRate, seconds)) : Vec2(0.0f);
    }
    for (const int axis : {0, 1}) {
        if (!_isDragged && Scrolls(axis)) Glide(axis, seconds);
    }
    const Vec2 position = content->AnchoredPosition();
    // Compared after all movement, so a frame gives at most one event.
    if (std::exchange(_lastPosition, position) != position) onScroll();
}

void ScrollView::OnDisable() {
    _isDragged = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const Pointer&) {
    _isDragged = true;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Ref<Canvas> canvas = Owner().GetComponentInParents<Canvas>();
    const auto toLocal = [&](Vec2 screenPoint) { return Owner().ToLocal(canvas->ScreenToWorld(screenPoint)); };
    // The difference of two converted points drops the view's position but keeps its scale and
    // rotation.
    const Vec3 move = toLocal(pointer.position) - toLocal(pointer.position - pointer.delta);

    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const Slack slack = SlackOn(axis);
        // The part of the move within the ends is followed in full. With 10 left and a move of 30,
        // 10 is free and an elastic view adds 0.35 of the other 20, 17 in all. Past an end the
        // bound on that side is 0, so pulling further is damped while moving back is free.
        const float free = Clamp(move[axis], std::min(slack.down, 0.0f), std::max(slack.up, 0.0f));
        Shift(axis, free + (elastic ? (move[axis] - free) * kPullPastEnd : 0.0f));
    }
}

ScrollView::Slack ScrollView::SlackOn(int axis) const {
    const Area view = LocalAreaOf(Owner());
    const Area local = content->LocalArea();
    const float position = content->Owner().LocalPosition()[axis];
    const float scale = content->Owner().LocalScale()[axis];
    // How far the content can move down and up the axis before an edge of it comes inside the
    // view. For a view from -100 to 100 and content from -300 to 300 at position 0, this is -200
    // and 200. At position 250 it is -450 and -50: the negative `up` means 50 too far.
    const Slack slack{view.max[axis] - position - local.max[axis] * scale,
                      view.min[axis] - position - local.min[axis] * scale};
    if (slack.down <= slack.up) return slack;

    // Content that is smaller than the view rests where its anchor puts it.
    const float toRest = -content->AnchoredPosition()[axis];
    return {toRest, toRest};
}

// 0 when the content's lower or left edge meets the view's, and 1 when the opposite edges meet.
// Slack of -200 and 200 gives 0.5; content with no room to move gives 0.
float ScrollView::Position(int axis) const {
    const Slack slack = SlackOn(axis);
    return slack.up > slack.down ? slack.up / (slack.up - slack.down) : 0.0f;
}

void ScrollView::SetPosition(int axis, float position) {
    // The slack must be measured on the content's present size, so layout comes first.
    content->Rebuild();
    const Slack slack = SlackOn(axis);
    // The inverse of Position(). Values outside 0 to 1 are not clamped and put the content past
    // its end.
    Shift(axis, LerpUnclamped(slack.up, slack.down, position));
    _velocity[axis] = 0.0f;
}

void ScrollView::Shift(int axis, float distance) {
    Vec2 position = content->AnchoredPosition();
    position[axis] += distance;
    if (distance != 0.0f) content->SetAnchoredPosition(position);
}

void ScrollView::Glide(int axis, float seconds) {
    // Moves first and measures after, so an end overrun in this frame is corrected in the same
    // frame.
    Shift(axis, _velocity[axis] * seconds);

    const float correction = SlackOn(axis).Correction();
    const bool isPastEnd = std::abs(correction) > kCloseEnough;
    // An elastic view closes about 18% of the gap in a sixtieth of a second, so 50 too far shrinks
    // by about 9. Otherwise the content goes back at once.
    if (isPastEnd) Shift(axis, elastic ? correction * (1.0f - Decay(kSpringRate, seconds)) : correction);

    _velocity[axis] *= Decay(isPastEnd ? kFrictionPastEnd : kFriction, seconds);
    // Decay alone would never bring the velocity to zero, and the content would creep on.
    if (std::abs(_velocity[axis]) < kSlowestGlide) _velocity[axis] = 0.0f;
}

}  // namespace engine
