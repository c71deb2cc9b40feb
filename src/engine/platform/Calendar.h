// The machine's own calendar, in 100 ns ticks since the start of the year 1. Any thread may read it. The game's rules
// ask the platform instead, whose calendar a test can set.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

std::int64_t SystemUtcTicks();
std::int64_t SystemLocalTicks();

}  // namespace engine
