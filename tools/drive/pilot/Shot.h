// Where the ball goes when it is left alone: bank shots and cannon flights.
#pragma once

#include "drive/pilot/LookAhead.h"

namespace drive {

// The heading of the shortest safe shot that meets an enemy after a bounce. The present course is kept if it will do;
// `hasBounced` says that it has had its bounce.
std::optional<engine::Vec2> FindBankShot(const Survey& survey, const LookAhead& lookAhead, const Body& body,
                                         bool hasBounced);

// Whether nothing is expected to hit a ball that goes on like this, bounces included.
bool IsWayClear(const LookAhead& lookAhead, engine::Vec2 from, engine::Vec2 velocity, float radius, float seconds);

// The best place at which to take over again on a flight.
struct Landing {
    engine::Vec2 heading{};
    float seconds = 0.0f;
    float distance = Chart::kUnreachable;  // on the chart, the flight included
};

// Of a launch with a free direction, the best one.
Landing FindLanding(const Survey& survey, const Chart& chart, engine::Vec2 from, float radius, const Launch& launch);

inline constexpr float kLongestRunUp = 2.5f;

// The distance of the best landing after rolling straight at a launcher that goes by the ball's own heading.
float TryRunUp(const Survey& survey, const Chart& chart, const Thing& launcher, engine::Vec2 from, float radius);
// The heading at such a launcher, if that is the shortest way from here.
std::optional<engine::Vec2> FindRunUp(const Survey& survey, const Chart& chart, const Body& body);

}  // namespace drive
