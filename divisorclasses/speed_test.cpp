#include "divisorclasses/speed.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "divisorclasses/divisor_classes.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace divisorclasses {
namespace {

TEST(CalibrateSpeed, EndsAtTheCapWhenTheClockNeverMoves) {
  // The test console's clock stands still, as if every sample took no time at all.
  platform::TestConsole console;
  EXPECT_EQ(TimeSample(10000, kFirstSampleSize), 0);
  EXPECT_EQ(CalibrateSpeed(), kMaxSampleSize);
}

TEST(CalibrateSpeed, TheSampledNumbersStayWithinTheScratchCounts) {
  // The highest sample starts at 99999 and takes kMaxSampleSize + 1 numbers.
  int most = 0;
  for (int32_t n = 2; n <= kHighestNumber + kMaxSampleSize; ++n)
    most = std::max(most, DivisorCount(n));
  EXPECT_LE(most, kMaxSampledDivisorCount);
  // Sample sizes are 100 doubled: the cap is one of them.
  int32_t size = kFirstSampleSize;
  while (size < kMaxSampleSize) size *= 2;
  EXPECT_EQ(size, kMaxSampleSize);
}

TEST(ShowTimeEstimate, HoursMinutesAndSecondsRoundedFirst) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {
      {3725.2, "   1 h    2 min "},
      {119.5, "   2 min "},
      {59.6, "   1 min "},
      {45.4, " 45 s "},
      {7200, "   2 h "},
      {0.3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    platform::TestConsole console;
    kit::testing::FillScreen(console.screen(), '.');
    ShowTimeEstimate(20, 14, 12, c.seconds);
    const std::string shown = c.shown;
    EXPECT_EQ(console.Text(20, 14, static_cast<int>(shown.size()) + 1), shown + ".");
    if (!shown.empty()) {
      EXPECT_EQ(console.Attr(20, 14), 12);
    }
  }
}

}  // namespace
}  // namespace divisorclasses
