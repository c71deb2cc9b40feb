/*
 * Advances game and real time frame by frame and hands out physics steps from game time.
 * BeginFrame adds the frame's share of steps to stepsDue, and BeginStep takes them off one at a
 * time. Until EndStep, Delta gives the step's length instead of the frame's. The static methods
 * read and write the one FrameClock of the engine, apart from the calendar, which the platform
 * keeps.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

constexpr double kMostStepsInAFrame = 8.0;
// Keeps rounding from putting off a step that is due exactly at a frame's end.
constexpr double kStepTolerance = 1e-4;

FrameClock& State() {
    return GetSystem<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(double platformSeconds, bool isGameSuspended) {
    // A platform clock that runs backwards gives a length of 0. At scale 1 a hitch of 3 s adds 3 s
    // to realNow but only 0.1 s to now.
    const double length = std::clamp(platformSeconds - realNow, 0.0, double{Time::kLongestFrame});
    const double gameLength = isGameSuspended ? 0.0 : length * scale;
    ++frame;
    realNow = platformSeconds;
    now += gameLength;
    realDelta = static_cast<float>(length);
    delta = static_cast<float>(gameLength);
    // At scale 2 a frame of 0.1 s is 10 steps of 0.02 s long, and 8 are added.
    if (step > 0.0f) stepsDue += std::min(gameLength / step, kMostStepsInAFrame);
}

bool FrameClock::BeginStep() {
    if (stepsDue < 1.0 - kStepTolerance) return false;
    // Only whole steps are dropped: 2.3 due leaves 0.3.
    if (step <= 0.0f) {
        // A handler has stopped time in mid-frame: the frame's other steps are off.
        stepsDue = std::max(0.0, stepsDue - std::floor(stepsDue + kStepTolerance));
        return false;
    }
    // May end a hair below 0 when the tolerance let the step through; StepFraction clamps that.
    stepsDue -= 1.0;
    runningStep = step;
    return true;
}

float Time::Delta() {
    return IsInPhysicsStep() ? State().runningStep : State().delta;
}

float Time::RealDelta() {
    return State().realDelta;
}

double Time::Now() {
    return State().now;
}

double Time::RealNow() {
    return State().realNow;
}

std::int64_t Time::Frame() {
    return State().frame;
}

std::int64_t Time::LocalTicks() {
    return Platform::Current().LocalTicks();
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

float Time::Step() {
    return State().step;
}

void Time::SetStep(float seconds) {
    State().step = std::max(0.0f, seconds);
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(State().stepsDue));
}

bool Time::IsInPhysicsStep() {
    return State().runningStep > 0.0f;
}

int Time::TargetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(1, framesPerSecond);
}

}  // namespace engine
