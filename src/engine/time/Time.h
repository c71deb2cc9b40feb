#pragma once

#include <cstdint>

namespace engine {

// Game time runs at the time scale; real time does not.
enum class Clock { Game, Real };

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The engine's clocks. All times are seconds, and all but the calendar stand still within a frame.
class Time {
public:
    static constexpr float kDefaultStep = 0.02f;
    // A longer frame counts as this long, so that a hitch does not throw things across the level.
    static constexpr float kLongestFrame = 0.1f;

    // This frame's length in game time; inside a physics step, the step's.
    static float Delta();
    static float RealDelta();
    static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }

    // Time since the start. Real time includes hitches and the time spent in the background.
    static double Now();
    static double RealNow();
    static double Now(Clock clock) { return clock == Clock::Game ? Now() : RealNow(); }

    // 0 before the first frame.
    static std::int64_t Frame();
    // The local calendar, in ticks since the start of the year 1.
    static std::int64_t LocalTicks();

    // A new scale counts from the next frame.
    static float Scale();
    static void SetScale(float scale);

    // The length of a physics step in game time. At 0 no step runs.
    static float Step();
    static void SetStep(float seconds);
    // How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction();
    static bool IsInPhysicsStep();

    // The pace that the window keeps.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
