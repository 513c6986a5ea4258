/*
 * Checks how time-span problems are drawn, which of their three values is asked and how answers
 * score. The drawing test samples many problems from a fixed seed and compares the extremes it
 * meets with a table, while the other tests pass fixed values to functions that need no random
 * numbers. Everything is counted in minutes, times of day from midnight.
 */
#include "quantities/time_span.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

namespace quantities {
namespace {

TEST(DrawTimeSpanProblem, RangesPerLevel) {
  const struct {
    int level;
    int durationLow, durationHigh, durationStep;
    int startLow, startHigh, startStep;
    bool crossesMidnight;
  } cases[] = {
      {1, 10, 240, 10, 10, 1400, 10, false},
      {2, 65, 485, 5, 5, 1400, 5, true},
      {3, 66, 1410, 1, 7, 1406, 1, true},  // 61..65 have minutes below 6
  };
  // Seeded once, before the loop, so each level continues the random sequence of the level before
  // it. The exact extremes expected below have to turn up within the draws of this one sequence.
  platform::SeedRandom(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    std::set<int> durations, starts;
    bool crossed = false;
    for (int i = 0; i < 200000; ++i) {
      const TimeSpanProblem p = DrawTimeSpanProblem(c.level);
      ASSERT_EQ(p.duration % c.durationStep, 0);
      ASSERT_EQ(p.start % c.startStep, 0);
      // The end is a time of day and wraps: 22.47 plus 3:29 h is 1367 + 209 = 1576, stored as 136.
      ASSERT_EQ(p.end, (p.start + p.duration) % kMinutesPerDay);
      if (c.level == 3) {
        ASSERT_GE(p.duration % 60, 6) << p.duration;
      }
      if (p.start + p.duration >= kMinutesPerDay) crossed = true;
      durations.insert(p.duration);
      starts.insert(p.start);
    }
    EXPECT_EQ(*durations.begin(), c.durationLow);
    EXPECT_EQ(*durations.rbegin(), c.durationHigh);
    EXPECT_EQ(*starts.begin(), c.startLow);
    EXPECT_EQ(*starts.rbegin(), c.startHigh);
    EXPECT_EQ(crossed, c.crossesMidnight);
    // Level 1 must give (240 - 10) / 10 + 1 = 24 different durations and level 2 must give 85.
    // Level 3 is left out because its range has gaps wherever the minutes part is below 6.
    if (c.level < 3) {  // every step of the range occurs
      EXPECT_EQ(static_cast<int>(durations.size()),
                (c.durationHigh - c.durationLow) / c.durationStep + 1);
    }
  }
}

TEST(AskedItem, CyclesDurationEndStart) {
  const TimeItem expected[] = {TimeItem::kDuration, TimeItem::kEnd, TimeItem::kStart,
                               TimeItem::kDuration, TimeItem::kEnd, TimeItem::kStart,
                               TimeItem::kDuration, TimeItem::kEnd};
  for (int number = 1; number <= kTimeSpanProblems; ++number)
    EXPECT_EQ(AskedItem(number), expected[number - 1]) << number;
}

TEST(ExpectedMinutes, AcrossMidnightTheStartLiesOnThePreviousDay) {
  // 22.47 for 3:29 h ends at 2.16.
  const TimeSpanProblem p{22 * 60 + 47, 2 * 60 + 16, 3 * 60 + 29};
  // Taking the duration from the end gives 136 - 209 = -73; the answer has to be the time of day,
  // -73 + 1440 = 1367.
  EXPECT_EQ(ExpectedMinutes(p, TimeItem::kStart), 22 * 60 + 47);
  EXPECT_EQ(ExpectedMinutes(p, TimeItem::kEnd), 2 * 60 + 16);
  EXPECT_EQ(ExpectedMinutes(p, TimeItem::kDuration), 3 * 60 + 29);
}

TEST(TimeSpanPoints, TwoForTheValueOneForTheMinutesOnly) {
  const struct {
    int typed, expected, points;
  } cases[] = {
      {615, 615, 2},                    // 10:15
      {9 * 60 + 75, 615, 2},            // typed 0975: taken as it is, 615 minutes
      {11 * 60 + 15, 615, 1},           // wrong hour, right minutes
      {0 * 60 + 15, 615, 1},            //
      {10 * 60 + 16, 615, 0},           // right hour, wrong minutes
      {0, 0, 2},                        //
      {2 * 60 + 16, 22 * 60 + 47, 0},   //
      {99 * 60 + 99, 23 * 60 + 39, 1},  // 9999: 99 + 99 minutes agree mod 60 with 39
  };
  for (const auto& c : cases)
    EXPECT_EQ(TimeSpanPoints(c.typed, c.expected), c.points) << c.typed << " " << c.expected;
}

}  // namespace
}  // namespace quantities
