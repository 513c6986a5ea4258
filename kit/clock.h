// Time of day in seconds, and elapsed time between two readings.
#pragma once

namespace kit {

constexpr double kSecondsPerDay = 24 * 3600;

// Hours * 3600 + minutes * 60 + seconds of the console's clock (hundredths dropped).
double SecondsOfDay();

// A difference of two SecondsOfDay readings (later minus earlier); a negative one
// means midnight lay between them, so one day is added.
double ElapsedAcrossMidnight(double difference);

// Seconds elapsed since an earlier SecondsOfDay reading.
double SecondsSince(double start);

}  // namespace kit
