#include "divisorclasses/speed.h"

#include <array>

#include "divisorclasses/divisor_classes.h"
#include "kit/clock.h"
#include "kit/number_format.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisorclasses {
namespace {

constexpr int32_t kCalibrationStart = 10000;

// Where the samples' results go, so that the work is never optimised away.
volatile int64_t sampleSink = 0;

}  // namespace

double TimeSample(int32_t start, int32_t sampleSize) {
  // The bookkeeping of ComputeClasses: a count for every divisor count, the highest one
  // and the size of its top list.
  std::array<int32_t, kMaxSampledDivisorCount + 1> counts{};
  int highest = 1;
  int32_t topCount = 0;
  const double t0 = kit::MonotonicSeconds();
  for (int32_t n = start; n <= start + sampleSize; ++n) {
    const int d = DivisorCount(n);
    ++counts[d <= kMaxSampledDivisorCount ? d : 0];
    if (d > highest) {
      highest = d;
      topCount = 0;
    }
    if (d == highest) ++topCount;
  }
  const double seconds = kit::SecondsSince(t0);
  int64_t sum = highest + topCount;
  for (int32_t count : counts) sum += count;
  sampleSink = sampleSink + sum;
  return seconds;
}

int32_t CalibrateSpeed() {
  int32_t sampleSize = kFirstSampleSize / 2;
  do {
    sampleSize *= 2;
  } while (TimeSample(kCalibrationStart, sampleSize) <= kCalibrationSeconds &&
           sampleSize < kMaxSampleSize);
  return sampleSize;
}

void ShowTimeEstimate(int column, int row, int colour, double seconds) {
  const Duration d = SplitDuration(seconds);
  kit::Write(kit::InlineAt(column, row), kit::InlineColour(colour));
  if (d.hours > 0) kit::Write(kit::Num(d.hours, 4), " h ");
  if (d.minutes > 0) kit::Write(kit::Num(d.minutes, 4), " min ");
  if (d.hours == 0 && d.seconds > 0) kit::Write(kit::Num(d.seconds, 3), " s ");
}

}  // namespace divisorclasses
