/*
 * Derives the calendar from the simulated clock, so that both advance together and equal scripts
 * read equal times.
 */
#include "engine/platform/SimulatedPlatform.h"

#include "engine/time/Time.h"

namespace engine {

void SimulatedPlatform::SetLocalTicks(std::int64_t ticks) {
    // Moves the calendar's origin and not the clock, so Seconds does not jump.
    _ticksAtStart += ticks - LocalTicks();
}

void SimulatedPlatform::BeginFrame(std::vector<PlatformEvent>& events) {
    _seconds += _frameSeconds;
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

std::int64_t SimulatedPlatform::LocalTicks() const {
    return _ticksAtStart + std::llround(_seconds * static_cast<double>(kTicksPerSecond));
}

}  // namespace engine
