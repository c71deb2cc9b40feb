/*
 * Reads the system clock and shifts it from the Unix epoch to the start of the year 1, in UTC or
 * in the machine's time zone.
 */
#include "engine/platform/Calendar.h"

#include <chrono>
#include <ctime>

#include "engine/time/Time.h"

namespace engine {

std::int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kSecondsBefore1970 * kTicksPerSecond + since1970.count();
}

std::int64_t SystemLocalTicks() {
    const std::int64_t utc = SystemUtcTicks();
    const std::time_t seconds = utc / kTicksPerSecond - kSecondsBefore1970;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC and includes daylight saving: 3600 moves the clock on
    // by one hour.
    return utc + local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace engine
