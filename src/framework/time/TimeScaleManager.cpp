/*
 * Holds the slow-motion state and writes one resulting speed through SetWorldSpeed after each
 * change.
 */
#include "framework/time/TimeScaleManager.h"

#include "framework/time/TimeManager.h"

using namespace engine;

void TimeScaleManager::Init() {
    pause = stopTimeToScreenCapture = injuring = isKillEnmey = false;
    bulletTimeScale = 1.0f;
}

void TimeScaleManager::OnFrame() {
    if (bulletTimeScale == targetBulletTimeScale) return;
    const float step = Time::RealDelta() / enterBulletTimeTime;
    Change(bulletTimeScale, MoveTowards(bulletTimeScale, targetBulletTimeScale, step));
}

void TimeScaleManager::SetTimeScale() const {
    // The slow motions do not multiply: a kill beats an injury, which beats bullet time, so kill
    // and injury together give 0.02.
    const float scale = isKillEnmey ? killEnemyTimeScale : injuring ? injuredTimeScale : bulletTimeScale;
    Vexa::SetWorldSpeed(pause || stopTimeToScreenCapture ? 0.0f : scale);
}
