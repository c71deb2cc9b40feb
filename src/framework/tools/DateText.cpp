#include "framework/tools/DateText.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/time/Time.h"

namespace Vexa::Tool {

std::string FormatTicks(std::int64_t ticks, int fractionDigits) {
    constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
    const std::time_t seconds = ticks / engine::kTicksPerSecond - kSecondsBefore1970;
    std::tm date{};
    gmtime_r(&seconds, &date);
    const std::string fraction = fmt::format("{:07}", ticks % engine::kTicksPerSecond);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:.{}}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                       date.tm_hour, date.tm_min, date.tm_sec, fraction, fractionDigits);
}

}  // namespace Vexa::Tool
