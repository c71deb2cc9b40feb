/*
 * Builds tweens and sequences as shared state records that the TweenPlayer advances frame by
 * frame. A handle holds only a weak pointer, so each call locks it first and does nothing once the
 * record is gone. The property tweens come down to Custom, whose `begin` reads the start value
 * when the delay ends and returns the function that applies a share of the way. A sequence is
 * itself such a record; tweens inserted into it become its parts, and the player leaves them to it
 * from then on.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/animation/TweenPlayer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

TweenPlayer& Player() {
    return GetSystem<TweenPlayer>();
}

// Drives one coordinate of a vector property, and leaves the other two to whoever else moves them.
Tween Coordinate(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), tween::Axis axis, float goal,
                 float seconds) {
    const int index = static_cast<int>(axis);
    // Both lambdas copy the member pointers, because they outlive this call inside the tween.
    const auto read = [=](const Object& target) { return (target.*get)()[index]; };
    const auto write = [=](Object& target, float value) {
        // The vector is read afresh on each write. One remembered from the start would undo what a
        // second tween does to another axis in the meantime.
        Vec3 vector = (target.*get)();
        vector[index] = value;
        (target.*set)(vector);
    };
    return tween::To(object, read, write, goal, seconds);
}

Tween Turn(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 goal, float seconds) {
    return tween::Custom(object, seconds, [=, &object] {
        // The start is read when the delay ends, not when the tween is made, so a rotation changed
        // during the delay is taken into account.
        const Vec3 start = (object.*get)();
        // Each axis turns by its own difference: from 350 to 10 degrees the turn is +20, so the
        // angle runs up to 370 instead of back through 180.
        const Vec3 turn(DeltaAngle(start.x, goal.x), DeltaAngle(start.y, goal.y), DeltaAngle(start.z, goal.z));
        return tween::Apply([=, &object](float share) { (object.*set)(start + turn * share); });
    });
}

// A Catmull-Rom spline through the points, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    // Each stretch between two points gives 12 pieces, at t = 0, 1/12 up to 11/12. Three points
    // thus become 2 * 12 + 1 = 25. The list must not be empty; a single point comes back as it is.
    constexpr int kPiecesPerStretch = 12;
    const int last = static_cast<int>(points.size()) - 1;
    // The spline needs a neighbour on both sides of a stretch. At the two ends, where there is
    // none, clamping the index uses the end point twice.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };

    std::vector<Vec3> smooth;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int piece = 0; piece < kPiecesPerStretch; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerStretch;
            // At t = 0 this is b and at t = 1 it is c, so the curve passes through every given
            // point and the stretches join without a gap.
            smooth.push_back(b + 0.5f * t *
                                     (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // No stretch emits its own t = 1, as the next one starts there. The last point has no next
    // stretch and is added here.
    smooth.push_back(points.back());
    return smooth;
}

// Measures by length, not by number of points, which keeps the pace even when the points are
// unevenly spaced. For stretches of 3 and 1, a share of 0.875 is 3.5 of 4: the first stretch takes
// 3 and the rest, 0.5, lands halfway along the second.
Vec3 PointAlong(const std::vector<Vec3>& points, float share) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

    float remaining = length * share;
    // A share of 1 or more skips the search and ends exactly on the last point, so an overshooting
    // ease does not carry the object past it.
    for (std::size_t i = 1; i < points.size() && share < 1.0f; ++i) {
        const float stretch = Distance(points[i - 1], points[i]);
        // The comparison is strict, so a repeated point, whose stretch is 0, is passed over when
        // nothing remains, instead of dividing by zero.
        if (remaining < stretch) return Lerp(points[i - 1], points[i], remaining / stretch);
        remaining -= stretch;
    }
    return points.back();
}

}  // namespace

// The setters return a copy of the handle, which shares the same record. The copy is a plain Tween
// even when called on a Sequence, so in a chain Append and its like come before these.
Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (const auto state = _state.lock()) state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto state = _state.lock()) {
        // A count of -3 becomes kForever, 0 becomes 1, and 3 stays 3, so the player meets no other
        // negative count and no zero.
        state->loopCount = count < 0 ? kForever : std::max(count, 1);
        state->loop = loop;
    }
    return *this;
}

Tween Tween::SetClock(Clock clock) const {
    if (const auto state = _state.lock()) state->clock = clock;
    return *this;
}

Tween Tween::OnStart(Action<> action) const {
    if (const auto state = _state.lock()) state->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
    if (const auto state = _state.lock()) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    // Only a flag is set, so a tween may be killed from its own callbacks: Advance checks it again
    // after each of them, and the player drops the record later.
    if (const auto state = _state.lock()) state->isKilled = true;
}

void Tween::Complete() const {
    const auto state = _state.lock();
    // The exchange comes last, so it marks only a tween that is still playing. A callback that
    // asks for completion again finds the mark and returns, instead of recursing.
    if (!state || !state->IsPlaying() || std::exchange(state->isCompleting, true)) return;
    Guarded("a tween", [&state] { state->Complete(); });
    // A killed record can be neither advanced nor rewound, so a part completed by hand stays ended
    // when its sequence loops.
    state->isKilled = true;
}

Sequence::Sequence(const Tracked& target) : Tween(Player().Add(target)) {
    // The eased share of a sequence is the clock its parts run on. The default OutQuad would play
    // the early parts too fast and the late ones too slowly.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    const auto state = _state.lock();
    if (!state) return *this;
    // The old end becomes the start of the new tween, and later Joins use it too. With 0.5 s so
    // far, appending 0.3 s starts it at 0.5 and makes the sequence 0.8 s long.
    state->lastAppendTime = state->duration;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = _state.lock()) {
        state->lastAppendTime = state->duration;
        state->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
    const auto state = _state.lock();
    if (!state) return *this;
    // A call is a tween of no length: the first Advance that reaches it also finishes it and so
    // fires onComplete. It is never added to the player; this local pointer keeps it alive until
    // Insert stores it.
    const auto call = std::make_shared<detail::TweenState>();
    call->target = state->target;
    call->onComplete = std::move(action);
    return Append(Tween(call));
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto state = _state.lock();
    return state ? Insert(state->lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto state = _state.lock();
    const auto part = tween._state.lock();
    // A tween can be part of one sequence only, and not of itself, since two clocks would
    // otherwise drive one record.
    if (!state || !part || part == state || part->isInSequence) return *this;

    part->isInSequence = true;
    // An endless part would leave the sequence without an end, so it plays a single pass.
    part->loopCount = std::max(part->loopCount, 1);
    // The length is taken once, here. The delay and loops of a part must be set before it is
    // handed over, or the sequence does not make room for them.
    state->duration = std::max(state->duration, atSeconds + part->TotalLength());
    // The upper bound places a part behind those with the same start time, so they run in the
    // order in which they were inserted.
    const auto place = std::ranges::upper_bound(state->parts, atSeconds, {}, &detail::TweenState::Part::startTime);
    state->parts.insert(place, {atSeconds, part});
    return *this;
}

namespace tween {

Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin) {
    const auto state = Player().Add(target);
    state->duration = std::max(0.0f, seconds);
    // `begin` may be null, as in After; the tween then just lets its time pass.
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Move(Object& object, Vec3 position, float seconds) {
    return To(object, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween Move(Object& object, Axis axis, float coordinate, float seconds) {
    return Coordinate(object, &Object::Position, &Object::SetPosition, axis, coordinate, seconds);
}

Tween LocalMove(Object& object, Vec3 position, float seconds) {
    return To(object, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

Tween LocalMove(Object& object, Axis axis, float coordinate, float seconds) {
    return Coordinate(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, coordinate, seconds);
}

Tween Scale(Object& object, Vec3 scale, float seconds) {
    return To(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

Tween Scale(Object& object, Axis axis, float scale, float seconds) {
    return Coordinate(object, &Object::LocalScale, &Object::SetLocalScale, axis, scale, seconds);
}

Tween Rotate(Object& object, Vec3 degrees, float seconds) {
    return Turn(object, &Object::Euler, &Object::SetEuler, degrees, seconds);
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds) {
    return Turn(object, &Object::LocalEuler, &Object::SetLocalEuler, degrees, seconds);
}

Tween LocalRotateBy(Object& object, Vec3 degrees, float seconds) {
    return Custom(object, seconds, [&object, degrees] {
        const Quat start = object.LocalRotation();
        // The angles are scaled before they become a rotation. For 720 degrees a share of 0.25 is
        // a half turn, whereas blending towards the final rotation would lose the full turns.
        return Apply([=, &object](float share) { object.SetLocalRotation(start * FromEuler(degrees * share)); });
    });
}

Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Custom(object, seconds, [&object, points = std::move(points), shape] {
        // The route starts where the object is once the delay has ended. With no points given it
        // is that one position, and the object stays there.
        std::vector<Vec3> route{object.Position()};
        route.insert(route.end(), points.begin(), points.end());
        if (shape == PathShape::Smooth) route = Smoothed(route);
        return Apply([&object, route](float share) { object.SetPosition(PointAlong(route, share)); });
    });
}

Tween After(const Tracked& target, float seconds, Action<> action) {
    return Custom(target, seconds, nullptr).OnComplete(std::move(action));
}

void Kill(const Tracked& target) {
    // The list is a copy, so it is not disturbed when completion callbacks add tweens. Parts of
    // sequences are not in it; they end with their sequence.
    for (const auto& state : Player().TweensOf(target)) Tween(state).Kill();
}

void Complete(const Tracked& target) {
    for (const auto& state : Player().TweensOf(target)) Tween(state).Complete();
}

std::size_t PlayingCount() {
    return Player().PlayingCount();
}

}  // namespace tween
}  // namespace engine
