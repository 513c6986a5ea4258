// Time of day in seconds (for seeds and what screens show), and elapsed time measured on
// the console's monotonic clock.
#pragma once

namespace kit {

constexpr double kSecondsPerDay = 24 * 3600;

// Hours * 3600 + minutes * 60 + seconds of the console's clock (hundredths dropped).
double SecondsOfDay();

// A difference of two SecondsOfDay readings (later minus earlier); a negative one
// means midnight lay between them, so one day is added.
double ElapsedAcrossMidnight(double difference);

// A reading to measure elapsed time from: a clock being set does not move it.
double MonotonicSeconds();

// Seconds elapsed since an earlier MonotonicSeconds reading.
double SecondsSince(double start);

}  // namespace kit
