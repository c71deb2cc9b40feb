/*
 * Plays the tweens: once a frame the player adds the time passed to each record and has it Advance
 * to that total. Advance runs the callbacks due and hands the position within the current pass to
 * Show, which eases it, applies it and moves a sequence's parts. Rewind is the silent way back,
 * used for loops and for backward passes. Callbacks may kill a tween or its target, so the state
 * is checked again after each one.
 */
#include "engine/animation/TweenPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr double kTolerance = 1e-5;  // seconds: a sum of frames falls a hair short of the length it should equal
constexpr std::string_view kWhere = "a tween";

bool PlaysByItself(const std::shared_ptr<detail::TweenState>& tween) {
    return tween->IsPlaying() && !tween->isInSequence;
}

}  // namespace

float detail::TweenState::TotalLength() const {
    return delay + duration * static_cast<float>(std::max(loopCount, 1));
}

void detail::TweenState::Advance(double time) {
    if (!IsPlaying() || time < delay - kTolerance) return;
    if (!std::exchange(hasBegun, true)) Guarded(kWhere, onStart);
    // `begin` is emptied as it is called, so the start value is taken once and later loops return
    // to the same one.
    if (IsPlaying() && begin) apply = std::exchange(begin, nullptr)();

    const double played = std::max(0.0, time - delay);
    const bool isOver = duration <= 0.0f || (loopCount != Tween::kForever && time >= TotalLength() - kTolerance);
    // With a duration of 2 and 5 seconds played, this is pass 2, shown at 5 - 4 = 1 second. A
    // finished tween stays in its last pass instead of entering the next.
    const int pass = isOver ? std::max(loopCount - 1, 0) : static_cast<int>(played / duration);

    // A sequence plays each pass to its end, so that none of its calls is skipped.
    for (; !parts.empty() && currentPass < pass && IsPlaying(); ++currentPass) {
        Show(currentPass, duration);
        if (loop == Loop::Restart) Rewind(delay);
    }
    currentPass = pass;
    if (IsPlaying()) Show(pass, isOver ? duration : static_cast<float>(played - double{duration} * pass));
    if (IsPlaying()) Guarded(kWhere, onUpdate);

    if (isOver && IsPlaying()) {
        // Set before the callback, so that the tween already counts as ended there.
        isFinished = true;
        Guarded(kWhere, onComplete);
    }
}

void detail::TweenState::Complete() {
    if (loopCount == Tween::kForever) {
        loopCount = 1;
        // Parts that ended in earlier passes must be made playable again before the one remaining
        // pass is completed.
        if (currentPass > 0) Rewind(delay);
    }
    Advance(TotalLength());
}

void detail::TweenState::Show(int pass, float timeInPass) {
    float share = duration > 0.0f ? timeInPass / duration : 1.0f;
    // Turned round before easing, so the way back retraces the way there: a quarter into a
    // backward pass shows the same as three quarters of a forward one.
    if (IsBackwards(pass)) share = 1.0f - share;
    share = curve ? curve->Evaluate(share * curve->EndTime()) : Eased(ease, share);
    if (apply) apply(share);

    const float time = share * duration;
    for (std::size_t i = 0; i < parts.size() && IsPlaying(); ++i) {
        if (IsBackwards(pass)) {
            const Part& part = parts[parts.size() - 1 - i];
            part.tween->Rewind(time - part.startTime);
        } else {
            parts[i].tween->Advance(time - parts[i].startTime);
        }
    }
}

// Goes back to `time` without any callback, ready to play forward from there again.
void detail::TweenState::Rewind(float time) {
    // A part that ends before `time` is left finished, and one that has not begun has nothing to
    // undo.
    if (!hasBegun || isKilled || !target.IsAlive() || time > TotalLength()) return;
    isFinished = false;
    const float played = std::max(0.0f, time - delay);
    // Three passes of 2 seconds played to the end give 6 / 2 = 3, which is capped to pass 2 at its
    // full 2 seconds.
    currentPass = duration > 0.0f ? std::min(static_cast<int>(played / duration), std::max(loopCount - 1, 0)) : 0;
    const float timeInPass = played - duration * static_cast<float>(currentPass);
    if (parts.empty()) Show(currentPass, timeInPass);
    // The last part goes back first, so where several drive one property, the earliest has the
    // final word.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->tween->Rewind(timeInPass - part->startTime);
}

std::shared_ptr<TweenPlayer::State> TweenPlayer::Add(const Tracked& target) {
    const auto& tween = _tweens.emplace_back(std::make_shared<State>());
    tween->target = target.Identity();
    return tween;
}

std::vector<std::shared_ptr<TweenPlayer::State>> TweenPlayer::TweensOf(const Tracked& target) const {
    std::vector<std::shared_ptr<State>> found;
    for (const auto& tween : _tweens) {
        if (tween->target == target.Identity() && PlaysByItself(tween)) found.push_back(tween);
    }
    return found;
}

std::size_t TweenPlayer::PlayingCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_tweens, PlaysByItself));
}

void TweenPlayer::RunFrame() {
    // Callbacks may add tweens and so move the list's storage. The index stays valid, and with the
    // count fixed beforehand, new tweens wait for the next frame.
    for (std::size_t i = _heldCount, count = _tweens.size(); i < count; ++i) {
        if (!PlaysByItself(_tweens[i])) continue;
        State& tween = *_tweens[i];
        tween.elapsed += Time::Delta(tween.clock);
        try {
            tween.Advance(tween.elapsed);
        } catch (...) {
            // Without this, a tween that throws would do so again every frame.
            tween.isKilled = true;
            Log::CurrentException(kWhere);
        }
    }
    // Held tweens are counted from the front, so removing any during a hold would shift later ones
    // into that count.
    if (_heldCount == 0) std::erase_if(_tweens, std::not_fn(PlaysByItself));
}

}  // namespace engine
