/*
 * Splits one reading of the system clock into local time, cutting nanoseconds down to hundredths:
 * 129999999 ns gives 12.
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
  time.hundredths = static_cast<int>(now.tv_nsec / 10000000);
  return time;
}

}  // namespace platform
