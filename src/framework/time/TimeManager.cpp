/*
 * Composes pause, hit-stop and bullet time into one scale. Changes to any of them go through
 * SetTimeScale, and OnFrame eases the bullet-time part towards its target.
 */
#include "framework/time/TimeManager.h"

using namespace engine;

namespace Vexa {
namespace {

constexpr float kHitStopFactor = 0.01f;

}  // namespace

void SetWorldSpeed(float scale) {
    Time::SetScale(scale);
    // At scale 0.5 the step halves too, so physics keeps the same number of steps per real second.
    Time::SetStep(Time::Scale() * Time::kDefaultStep);
}

void TimeManager::StartBulletTime(float scale) {
    _isBulletTime = true;
    // A weight of 0.2 turns a requested 0.1 into 0.08.
    targetBulletTimeScale = (1.0f - _bulletTimeWeight) * scale;
    SetTimeScale();
}

void TimeManager::OverBulletTime() {
    _isBulletTime = false;
    targetBulletTimeScale = 1.0f;
    SetTimeScale();
}

void TimeManager::SetPause(bool isPause) {
    pause = isPause;
    SetTimeScale();
}

void TimeManager::SetStopTimeToScreenCapture(bool isStopped) {
    stopTimeToScreenCapture = isStopped;
    SetTimeScale();
}

void TimeManager::PauseWithTime(float delay, float frame) {
    _pauseWithTime.Stop();
    _pauseWithTime = StartRoutine(HitStop(delay, frame));
}

void TimeManager::SetTimeScale() {
    // Either stop flag forces 0; otherwise the factors multiply, so a hit-stop during bullet time
    // at 0.5 gives 0.005.
    SetWorldSpeed(pause || stopTimeToScreenCapture ? 0.0f : _pauseFrame * bulletTimeScale);
}

void TimeManager::Restore() {
    SetPause(false);
}

void TimeManager::Init() {
    pause = false;
    bulletTimeScale = 1.0f;
    targetBulletTimeScale = 1.0f;
}

void TimeManager::OnFrame() {
    if (bulletTimeScale == targetBulletTimeScale) return;
    // A real frame of 0.01 seconds moves the scale by 0.5, however slow the world is.
    bulletTimeScale = MoveTowards(bulletTimeScale, targetBulletTimeScale, Time::RealDelta() / enterBulletTimeTime);
    SetTimeScale();
}

Routine TimeManager::HitStop(float delay, float duration) {
    // A replaced hit-stop may have been stopped mid-freeze, leaving its factor at 0.01, so normal
    // speed returns before the delay.
    SetPauseFrame(1.0f);
    co_await RealSeconds(delay);
    SetPauseFrame(kHitStopFactor);
    co_await RealSeconds(duration);
    SetPauseFrame(1.0f);
}

void TimeManager::SetPauseFrame(float factor) {
    _pauseFrame = factor;
    SetTimeScale();
}

}  // namespace Vexa
