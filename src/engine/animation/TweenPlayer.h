#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/core/Curve.h"
#include "engine/core/System.h"

namespace engine {

// One tween, or one sequence of them.
struct detail::TweenState {
    struct Part {
        float startTime;
        std::shared_ptr<TweenState> tween;
    };

    bool IsPlaying() const { return !isKilled && !isFinished && target.IsAlive(); }
    // With the delay. An endless tween counts one pass.
    float TotalLength() const;

    // Moves forward to `time`, counted from the start of the delay, and runs the callbacks that fall due.
    void Advance(double time);
    void Complete();

    Handle target;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loopCount = 1;
    Loop loop = Loop::Restart;
    Clock clock = Clock::Real;
    std::function<tween::Apply()> begin;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;

    std::vector<Part> parts;  // a sequence's, by start time
    float lastAppendTime = 0.0f;
    bool isInSequence = false;

    double elapsed = 0.0;
    bool isKilled = false;
    bool isCompleting = false;  // Its callbacks may ask for that again.

private:
    bool IsBackwards(int pass) const { return loop == Loop::Yoyo && pass % 2 == 1; }
    void Show(int pass, float timeInPass);
    void Rewind(float time);

    tween::Apply apply;
    int currentPass = 0;
    bool hasBegun = false;
    bool isFinished = false;
};

// Plays every tween that is not part of a sequence, oldest first.
class TweenPlayer : public System {
public:
    using State = detail::TweenState;

    std::shared_ptr<State> Add(const Tracked& target);
    std::vector<std::shared_ptr<State>> TweensOf(const Tracked& target) const;
    std::size_t PlayingCount() const;

    void RunFrame();
    // While held, the tweens that exist now stand still, and later ones play.
    void HoldPresentTweens(bool hold) { _heldCount = hold ? _tweens.size() : 0; }

private:
    std::vector<std::shared_ptr<State>> _tweens;
    std::size_t _heldCount = 0;  // at the front of the list
};

}  // namespace engine
