// Tweens move a value to a goal over time:
//
//     tween::Scale(*icon, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Chest::Open});
//
// A tween starts by itself, runs on real time with Ease::OutQuad unless told otherwise, takes its start value when
// its delay ends, and dies silently with its target. Of two tweens on one property, the later wins.
#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"

namespace engine {

class Curve;
class Object;

namespace detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo };

// A handle to a tween. Everything is harmless on one that has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    // The curve's whole length is stretched over the tween's.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetClock(Clock clock) const;
    // Called when the delay has ended.
    Tween OnStart(Action<> action) const;
    Tween OnUpdate(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    bool IsPlaying() const;
    // Drops the tween where it is, without callbacks.
    void Kill() const;
    // Jumps to the end and runs the callbacks before it returns. An endless tween jumps to the end of one pass.
    void Complete() const;

protected:
    friend class Sequence;
    std::weak_ptr<detail::TweenState> _state;
};

// Tweens, pauses and calls laid out in time. A tween handed to a sequence is played by the sequence alone.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& target);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> action) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
};

namespace tween {

// Applies a share of the way, which an overshooting ease takes beyond 0 to 1.
using Apply = std::function<void(float share)>;

// What all the others are made of. `begin` runs when the delay ends; it and its result may point into `target` only.
Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin);

// Hands `set` the values from `from` to `to`.
template <class Value, class Setter>
Tween Between(const Tracked& target, Value from, Value to, float seconds, Setter set) {
    return Custom(target, seconds, [=] { return Apply([=](float share) { set(LerpUnclamped(from, to, share)); }); });
}

// Drives a property: tween::To(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 60.0f, 0.5f).
template <class Target, class Getter, class Setter, class Value>
Tween To(Target& target, Getter get, Setter set, Value goal, float seconds) {
    return Custom(target, seconds, [&target, get, set, goal] {
        const Value start = std::invoke(get, target);
        return Apply(
            [&target, set, start, goal](float share) { std::invoke(set, target, LerpUnclamped(start, goal, share)); });
    });
}

// For anything with Alpha and SetAlpha.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return To(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
}

// For anything with GetColor and SetColor.
template <class Target>
Tween Tint(Target& target, Color color, float seconds) {
    return To(target, &Target::GetColor, &Target::SetColor, color, seconds);
}

enum class Axis { X, Y, Z };

Tween Move(Object& object, Vec3 position, float seconds);
Tween Move(Object& object, Axis axis, float coordinate, float seconds);
Tween LocalMove(Object& object, Vec3 position, float seconds);
Tween LocalMove(Object& object, Axis axis, float coordinate, float seconds);
Tween Scale(Object& object, Vec3 scale, float seconds);
Tween Scale(Object& object, Axis axis, float scale, float seconds);
// To Euler angles, each the short way round.
Tween Rotate(Object& object, Vec3 degrees, float seconds);
Tween LocalRotate(Object& object, Vec3 degrees, float seconds);
// By Euler angles, which may be more than a full turn.
Tween LocalRotateBy(Object& object, Vec3 degrees, float seconds);

enum class PathShape { Straight, Smooth };

// From where the object is through world points, at an even pace.
Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);

// Only waits, then calls.
Tween After(const Tracked& target, float seconds, Action<> action);

// Every tween of one target. An object and each of its components are different targets.
void Kill(const Tracked& target);
void Complete(const Tracked& target);

std::size_t PlayingCount();

}  // namespace tween
}  // namespace engine
