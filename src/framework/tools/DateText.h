#pragma once

#include <cstdint>
#include <string>

namespace Vexa::Tool {

// A moment of the calendar as "2024-03-01 12:00:01.500", with 1 to 7 digits after the point.
std::string FormatTicks(std::int64_t ticks, int fractionDigits);

}  // namespace Vexa::Tool
