/*
 * Checks the time-of-day reading against set clock times and the monotonic reading against time
 * that is advanced, so that setting the clock and letting it run are told apart.
 */
#include "kit/clock.h"

#include <gtest/gtest.h>

#include "platform/test_console.h"

namespace kit {
namespace {

TEST(SecondsOfDay, WholeSecondsOfTheDay) {
  platform::TestConsole console;
  console.SetTime(20, 0, 0);
  EXPECT_EQ(SecondsOfDay(), 72000);
  console.SetTime(10, 1, 5, 99);
  EXPECT_EQ(SecondsOfDay(), 36065);  // hundredths dropped
  console.SetTime(23, 59, 59, 99);
  EXPECT_EQ(SecondsOfDay(), 86399);
}

TEST(SecondsSince, CountsTimePassedWhateverTheTimeOfDay) {
  platform::TestConsole console;
  console.SetTime(23, 59, 50);
  double start = MonotonicSeconds();
  // The time of day is now 0:00:15, so subtracting two SecondsOfDay readings would give -86375
  // instead of 25.
  console.AdvanceClock(25);  // across midnight
  EXPECT_EQ(SecondsSince(start), 25);

  console.SetTime(9, 0, 0);
  start = MonotonicSeconds();
  console.AdvanceClock(100);
  // The pause counts in milliseconds and moves the test clock too: 100 + 2.5 = 102.5.
  platform::Pause(2500);
  EXPECT_EQ(SecondsSince(start), 102.5);
}

TEST(SecondsSince, AClockBeingSetChangesNothing) {
  platform::TestConsole console;
  console.SetTime(2, 59, 0);
  const double start = MonotonicSeconds();
  console.AdvanceClock(30);
  console.SetTime(2, 0, 0);  // summer time ends: an hour back
  console.AdvanceClock(30);
  // Only the two advances of 30 count; the hour set back between them does not.
  EXPECT_EQ(SecondsSince(start), 60);
  console.SetTime(14, 0, 0);  // set forward
  EXPECT_EQ(SecondsSince(start), 60);
}

TEST(ElapsedAcrossMidnight, AddsADayToANegativeDifference) {
  EXPECT_EQ(ElapsedAcrossMidnight(-86390), 10);
  EXPECT_EQ(ElapsedAcrossMidnight(0), 0);
  EXPECT_EQ(ElapsedAcrossMidnight(42.5), 42.5);
}

}  // namespace
}  // namespace kit
