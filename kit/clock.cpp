/*
 * Gives times as plain seconds in a double; a time-of-day difference that wrapped is repaired by
 * adding 86400, so -86390 becomes 10.
 */
#include "kit/clock.h"

#include "platform/console.h"

namespace kit {

double SecondsOfDay() {
  platform::TimeOfDay now = platform::Now();
  return now.hours * 3600.0 + now.minutes * 60.0 + now.seconds;
}

double ElapsedAcrossMidnight(double difference) {
  return difference < 0 ? difference + kSecondsPerDay : difference;
}

double MonotonicSeconds() {
  return platform::MonotonicSeconds();
}

double SecondsSince(double start) {
  return MonotonicSeconds() - start;
}

}  // namespace kit
