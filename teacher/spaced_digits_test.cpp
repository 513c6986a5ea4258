/*
 * Checks the digit pitch in both directions, the cut to ten characters, the waiting time and the
 * left window edge, by reading cells back from a test console.
 */
#include "teacher/spaced_digits.h"

#include <gtest/gtest.h>

#include "platform/test_console.h"

namespace teacher {
namespace {

using platform::TestConsole;

TEST(WriteSpacedDigits, LeftwardsEndsOnTheColumnAndLeavesTheCellsBetween) {
  TestConsole console;
  // Column 29 lies between the 9 on 27 and the 7 on 30, so the x must survive.
  console.screen().At(29, 5).code = 'x';
  WriteSpacedDigits(30, 5, true, 0, "697");
  EXPECT_EQ(console.Text(24, 5, 8), "6  9 x7 ");
}

TEST(WriteSpacedDigits, RightwardsPutsEachCharacterAfterTwoBlanks) {
  TestConsole console;
  // Rightwards the gaps are written as blanks, so this x must vanish.
  console.screen().At(11, 5).code = 'x';
  WriteSpacedDigits(10, 5, false, 0, "352");
  EXPECT_EQ(console.Text(10, 5, 9), "  3  5  2");
}

TEST(WriteSpacedDigits, OneCharacterLeftwardsWritesOnlyItsColumn) {
  TestConsole console;
  WriteSpacedDigits(40, 3, true, 0, "7");
  EXPECT_EQ(console.Text(34, 3, 7), "      7");
}

TEST(WriteSpacedDigits, CutsLongTextsAndWaitsPerCharacter) {
  TestConsole console;
  WriteSpacedDigits(76, 2, true, 2, "123456789012");
  // The first ten characters, the last of them on column 76.
  EXPECT_EQ(console.Text(49, 2, 28), "1  2  3  4  5  6  7  8  9  0");
  EXPECT_EQ(console.PausedMilliseconds(), 10 * 2 * kDelayUnitMs);
}

TEST(WriteSpacedDigits, LeavesOutWhatWouldStandLeftOfTheWindow) {
  TestConsole console;
  WriteSpacedDigits(4, 1, true, 0, "123");
  EXPECT_EQ(console.Text(1, 1, 4), "2  3");
  // A digit left of column 1 must not turn up in the last cell of the screen either.
  EXPECT_EQ(console.Text(80, 25, 1), " ");
}

}  // namespace
}  // namespace teacher
