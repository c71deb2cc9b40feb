#pragma once

#include "framework/IManager.h"

namespace Vexa {

// Owns the speed of the world. Bullet time (the slow motion while the player aims), the hit-stop (a brief
// near-freeze after an impact) and the pause all meet here in the engine's one time scale.
class TimeManager : public IManager {
public:
    // Slows the world to `scale`, deepened by the bullet-time weight.
    void StartBulletTime(float scale);
    void OverBulletTime();
    bool IsBulletTime() const { return _isBulletTime; }

    // Adds to how much deeper the next bullet time goes; skills add their share and take it back.
    void SetBulletTimeWeight(float value) { _bulletTimeWeight += value; }
    float BulletTimeWeight() const { return _bulletTimeWeight; }

    bool IsPause() const { return pause; }
    void SetPause(bool isPause);
    bool StopTimeToScreenCapture() const { return stopTimeToScreenCapture; }
    void SetStopTimeToScreenCapture(bool isStopped);

    // A hit-stop that begins after `delay` and lasts for `frame` real seconds. It replaces a running one.
    void PauseWithTime(float delay, float frame);

    // Writes the composed scale, and the physics step that goes with it, to the engine.
    void SetTimeScale();
    // Ends the pause and takes the scale back from whoever wrote it directly. Bullet time goes on.
    void Restore();
    void Init();

private:
    void OnFrame() override;

    engine::Routine HitStop(float delay, float duration);
    void SetPauseFrame(float factor);

    float bulletTimeScale = 1.0f;  // eases towards the target
    float targetBulletTimeScale = 1.0f;
    float enterBulletTimeTime = 0.02f;  // real seconds for the scale to move by 1
    bool pause = false;
    bool stopTimeToScreenCapture = false;
    bool _isBulletTime = false;
    float _bulletTimeWeight = 0.0f;
    float _pauseFrame = 1.0f;  // the hit-stop's factor
    engine::JobHandle _pauseWithTime;
};

// Sets the engine's time scale and shortens the physics step with it, so that slow motion stays smooth.
void SetWorldSpeed(float scale);

}  // namespace Vexa
