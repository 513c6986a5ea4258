/*
 * Checks the arithmetic and panel geometry of LayOutDivision against divisions worked by hand,
 * then the random problems of MakeDivision. Each drawn problem is also laid out, so that the
 * quotient and remainder found step by step confirm it.
 */
#include "teacher/division.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"

namespace teacher {
namespace {

// One step in the order of the braces: {3, 67, 5, 60, 7, 23} means that three dividend digits are
// used, 67 : 12 gives 5, 5 * 12 = 60 leaves 7, and the units stand at panel column 23.
struct Expected {
  int taken, partial, digit, product, remainder, units;
};

void ExpectSteps(const DivisionSheet& sheet, const std::vector<Expected>& steps) {
  // Stops on a wrong count, since the loop would index past the expected steps. The ASSERT leaves
  // just this helper; the calling test goes on.
  ASSERT_EQ(sheet.StepCount(), static_cast<int>(steps.size()));
  for (int k = 1; k <= sheet.StepCount(); ++k) {
    SCOPED_TRACE(k);
    const DivisionStep& s = sheet.Step(k);
    const Expected& e = steps[k - 1];
    EXPECT_EQ(s.taken, e.taken);
    EXPECT_EQ(s.partial, e.partial);
    EXPECT_EQ(s.digit, e.digit);
    EXPECT_EQ(s.product, e.product);
    EXPECT_EQ(s.remainder, e.remainder);
    EXPECT_EQ(s.units, e.units);
  }
}

TEST(LayOutDivision, WorksEveryStepFromTheRightRemainder) {
  // 5472 : 12 = 456: r 6, s0 15, the first two digits taken, q1 after " = ".
  const DivisionSheet sheet = LayOutDivision("5472", 12, 4, 3);
  EXPECT_EQ(sheet.problemRow, 6);
  EXPECT_EQ(sheet.start, 15);
  EXPECT_EQ(sheet.firstQuotient, 39);
  EXPECT_EQ(sheet.firstTaken, 2);
  EXPECT_TRUE(sheet.firstHasDivisorDigits);
  ExpectSteps(sheet, {{2, 54, 4, 48, 6, 20}, {3, 67, 5, 60, 7, 23}, {4, 72, 6, 72, 0, 26}});
  EXPECT_EQ(sheet.QuotientText(), "456");
  EXPECT_EQ(sheet.BarColumn(1), 21);
  EXPECT_EQ(sheet.NextDigit(1), '7');
  // The first rule covers the divisor's places, the others one more.
  EXPECT_EQ(sheet.LineColumn(1), 16);
  EXPECT_EQ(sheet.LineLength(1), 6);
  EXPECT_EQ(sheet.LineColumn(2), 16);
  // Three columns for each place: 3 * 3 = 9.
  EXPECT_EQ(sheet.LineLength(2), 9);
  EXPECT_EQ(sheet.ProductRow(2), 10);
  EXPECT_EQ(sheet.RemainderRow(3), 15);
}

TEST(LayOutDivision, TakesOneMoreDigitWhenTheFirstAreTooSmall) {
  // 100 : 7 = 14 remainder 2; "1" is smaller than 7, so "10" is the first partial dividend.
  const DivisionSheet sheet = LayOutDivision("100", 7, 3, 2);
  EXPECT_EQ(sheet.firstTaken, 2);
  EXPECT_FALSE(sheet.firstHasDivisorDigits);
  ExpectSteps(sheet, {{2, 10, 1, 7, 3, 23}, {3, 30, 4, 28, 2, 26}});
  EXPECT_EQ(sheet.Remainder(), 2);
  EXPECT_EQ(sheet.LineColumn(1), 19);
  EXPECT_EQ(sheet.LineLength(1), 6);
  // 24858 : 1381 = 18 with a 4-digit divisor.
  // 24858 : 1381 = 18 with a 4-digit divisor: "2485" is taken first.
  const DivisionSheet wide = LayOutDivision("24858", 1381, 5, 2);
  // 2485 - 1381 = 1104, and the last 8 comes down to make 11048 = 8 * 1381.
  ExpectSteps(wide, {{4, 2485, 1, 1381, 1104, 23}, {5, 11048, 8, 11048, 0, 26}});
}

TEST(MakeDivision, DividesWithoutRemainderInTheChosenLengths) {
  // A fixed seed repeats the same draws in each run.
  platform::SeedRandom(11);
  for (int d = 1; d <= 4; ++d) {
    // Up to 6, 7, 8 and 8 dividend digits for divisors of 1 to 4 digits, so quotients have 2 to 5
    // digits.
    const int largest = d <= 3 ? d + 5 : 8;
    for (int n = d + 2; n <= largest; ++n)
      for (int draw = 0; draw < 100; ++draw) {
        const DivisionProblem p = MakeDivision(n - d, d);
        ASSERT_EQ(p.quotientText.size(), static_cast<size_t>(n - d));
        ASSERT_EQ(p.divisorText.size(), static_cast<size_t>(d));
        ASSERT_GE(p.divisor, 2);
        ASSERT_LE(p.dividendText.size(), static_cast<size_t>(n));
        // The product can be one digit short of n: 10 * 10 = 100 has 3 digits, 99 * 99 = 9801 has
        // 4.
        ASSERT_GE(p.dividendText.size(), static_cast<size_t>(n - 1));
        const DivisionSheet sheet = LayOutDivision(p.dividendText, p.divisor, n, n - d);
        ASSERT_EQ(sheet.QuotientText(), p.quotientText);
        ASSERT_EQ(sheet.Remainder(), 0);
      }
  }
}

}  // namespace
}  // namespace teacher
