/*
 * Splits a tick count into whole seconds, which gmtime_r turns into a UTC date, and a fraction
 * that is appended as text.
 */
#include "framework/tools/DateText.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/platform/Calendar.h"
#include "engine/time/Time.h"

namespace Vexa::Tool {

std::string FormatTicks(std::int64_t ticks, int fractionDigits) {
    const std::time_t seconds = ticks / engine::kTicksPerSecond - engine::kSecondsBefore1970;
    std::tm date{};
    gmtime_r(&seconds, &date);
    // Padding to seven digits keeps leading zeros before the text is cut: a remainder of 50000
    // becomes "0050000", and three digits show "005".
    const std::string fraction = fmt::format("{:07}", ticks % engine::kTicksPerSecond);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:.{}}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                       date.tm_hour, date.tm_min, date.tm_sec, fraction, fractionDigits);
}

}  // namespace Vexa::Tool
