/*
 * Splits the system clock's reading into local calendar fields with localtime_r, which fills the
 * caller's own tm instead of shared storage.
 */
#include "platform/local_time.h"

#include <ctime>

namespace platform {

TimeOfDay LocalTimeOfDay() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local;
  localtime_r(&now.tv_sec, &local);
  TimeOfDay time;
  time.hours = local.tm_hour;
  time.minutes = local.tm_min;
  time.seconds = local.tm_sec;
  // Whole hundredths, cut off and not rounded: 987654321 ns gives 98.
  time.hundredths = static_cast<int>(now.tv_nsec / 10000000);
  return time;
}

LocalDateTime LocalNow() {
  const time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace platform
