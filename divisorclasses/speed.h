// The speed measurement behind the time estimates, and the estimate on the screen.
#pragma once

#include <cstdint>

namespace divisorclasses {

// Sample sizes run 200, 400, 800, ... up to this cap, so the numbers sampled from any
// bound up to 99999 stay below 1081080: none of them has more than 240 divisors.
constexpr int32_t kFirstSampleSize = 200;
constexpr int32_t kMaxSampleSize = 100 * 1024;
constexpr int kMaxSampledDivisorCount = 240;
// A sample that takes longer than this ends the calibration.
constexpr double kCalibrationSeconds = 0.2;

// The seconds (monotonic clock) needed to classify the sampleSize + 1 numbers
// start .. start + sampleSize, with the bookkeeping a classification does.
double TimeSample(int32_t start, int32_t sampleSize);

// The sample size: doubled from 100 until one sample from 10000 takes longer than
// kCalibrationSeconds, or the cap is reached.
int32_t CalibrateSpeed();

// At (column, row) in colour: hours (4 columns) " h ", minutes (4 columns) " min ", and
// below an hour seconds (3 columns) " s "; each only when above 0. Rounded to whole
// seconds first.
void ShowTimeEstimate(int column, int row, int colour, double seconds);

}  // namespace divisorclasses
