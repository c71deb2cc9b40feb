/*
 * Moves its object along a fixed velocity each frame and deactivates it once its time is used up.
 */
#include "enemies/bullets/baseBullet.h"

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"

using namespace engine;

void baseBullet::Describe(Fields<baseBullet>& fields) {
    fields.Add("existTime", &baseBullet::existTime)
        .Add("speed", &baseBullet::speed)
        .Add("velocity", &baseBullet::velocity);
}

void baseBullet::Disable() {
    Log::Info("disable");
    Owner().SetActive(false);
}

void baseBullet::OnFrame() {
    // The age is tested before it grows, so the frame that crosses the limit still moves and the
    // next one disables.
    if (existTimeRecorder >= existTime) {
        Disable();
        return;
    }
    existTimeRecorder += Time::Delta();
    Owner().Translate(ToVec3(velocity * Time::Delta() * speed));
}
