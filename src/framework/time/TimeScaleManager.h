#pragma once

#include "engine/scene/Component.h"

// A time keeper for a scene that runs on its own, without the managers. Beside bullet time and the pause it has two
// fixed slow motions: one while the player is hurt, and a deeper one for a kill.
class TimeScaleManager : public engine::Component {
public:
    void StartBulletTime(float scale) { Change(targetBulletTimeScale, scale); }
    void OverBulletTime() { Change(targetBulletTimeScale, 1.0f); }

    void SetInjured(bool isInjured) { Change(injuring, isInjured); }
    bool IsKillEnemy() const { return isKillEnmey; }
    void SetKillEnemyTime(bool isKilling) { Change(isKillEnmey, isKilling); }

    bool IsPause() const { return pause; }
    void SetPause(bool isPause) { Change(pause, isPause); }
    bool StopTimeToScreenCapture() const { return stopTimeToScreenCapture; }
    void SetStopTimeToScreenCapture(bool isStopped) { Change(stopTimeToScreenCapture, isStopped); }

    void Init();

private:
    static constexpr float injuredTimeScale = 0.1f;
    static constexpr float killEnemyTimeScale = 0.02f;

    void OnFrame() override;
    void SetTimeScale() const;

    template <class T>
    void Change(T& input, T value) {
        input = value;
        SetTimeScale();
    }

    float bulletTimeScale = 1.0f;       // eases towards the target
    float enterBulletTimeTime = 0.02f;  // real seconds for the scale to move by 1
    float targetBulletTimeScale = 1.0f;
    bool pause = false;
    bool stopTimeToScreenCapture = false;
    bool injuring = false;
    bool isKillEnmey = false;
};
