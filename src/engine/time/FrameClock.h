#pragma once

#include "engine/core/System.h"
#include "engine/time/Time.h"

namespace engine {

// What Time reads. The engine advances it.
struct FrameClock : System {
    void BeginFrame(double platformSeconds, bool isGameSuspended);
    // Begins a physics step if one is due.
    bool BeginStep();
    void EndStep() { runningStep = 0.0f; }

    std::int64_t frame = 0;
    double now = 0.0;
    double realNow = 0.0;
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    float step = Time::kDefaultStep;
    float runningStep = 0.0f;
    // Counted in steps and not in seconds: what is left over from a long step is then no burst of short ones.
    double stepsDue = 0.0;
    int targetFrameRate = 60;
};

}  // namespace engine
