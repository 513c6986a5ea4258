/*
 * Pins how numbers are rounded and laid out as text, mostly with tables of inputs and exact
 * results. Rounding comes first, since the text with decimals follows the same rule of halves away
 * from zero. NaN, infinities and values past the int64_t range are checked outside the tables,
 * because they take separate branches.
 */
#include "kit/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace kit {
namespace {

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
  const struct {
    double value;
    int64_t rounded;
  } cases[] = {{0.5, 1},  {1.5, 2}, {2.5, 3},   {-0.5, -1}, {-2.5, -3},
               {0.49, 0}, {0.8, 1}, {-1.2, -1}, {7.0, 7},   {123456789.5, 123456790}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfAway(c.value), c.rounded) << c.value;
}

TEST(RoundHalfAway, BeyondInt64TheNearestEnd) {
  EXPECT_EQ(RoundHalfAway(1e300), INT64_MAX);
  EXPECT_EQ(RoundHalfAway(-1e19), INT64_MIN);
  EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
  // -2^63 is itself an int64_t, but the range check excludes both bounds, so this value reaches
  // the clamp, which gives the same number.
  EXPECT_EQ(RoundHalfAway(-9223372036854775808.0), INT64_MIN);
}

TEST(RoundHalfAwayToHundredths, RoundsTheDecimalText) {
  const struct {
    double value;
    int64_t hundredths;
  } cases[] = {
      {2.345, 235},
      {1.005, 101},
      {-2.345, -235},
      {0.1, 10},
      {0.3 - 0.1 - 0.1, 10},
      {4.5, 450},
      {0.004, 0},
      {0.005, 1},
      {0.0049999, 0},
      {0, 0},
      {10000000, 1000000000},
      {999.995, 100000},
      {1e-300, 0},
      {123.4, 12340},
  };
  // 0.3 - 0.1 - 0.1 is the double 0.09999999999999998: its digits give 9 hundredths, and the next
  // 9 rounds them up to 10.
  for (const auto& c : cases)
    EXPECT_EQ(RoundHalfAwayToHundredths(c.value), c.hundredths) << c.value;
  EXPECT_EQ(RoundHalfAwayToHundredths(std::nan("")), 0);
  EXPECT_EQ(RoundHalfAwayToHundredths(1e300), INT64_MAX);
}

TEST(Num, RightAlignedAndNeverCut) {
  EXPECT_EQ(Num(7, 3), "  7");
  EXPECT_EQ(Num(-12, 2), "-12");
  EXPECT_EQ(Num(123, 0), "123");
  EXPECT_EQ(Num(-2147483648LL, 12), " -2147483648");
}

TEST(Fixed, RoundsHalvesAwayFromZero) {
  const struct {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {{0.125, 0, 2, "0.13"},    {-0.125, 6, 2, " -0.13"}, {3.0, 5, 1, "  3.0"},
               {2.5, 0, 0, "3"},         {-0.004, 0, 2, "0.00"},   {12.05, 0, 3, "12.050"},
               {0.0625, 7, 4, " 0.0625"}};
  // -0.004 loses its sign: times 100 it rounds to a whole 0, and the minus is written only for a
  // scaled number below zero.
  for (const auto& c : cases) EXPECT_EQ(Fixed(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(Fixed, NumbersBeyondWholeNumberArithmeticKeepTheirDigits) {
  EXPECT_EQ(Fixed(1e300, 0, 2), "1" + std::string(300, '0') + ".00");
  EXPECT_EQ(Fixed(-1e19, 0, 0), "-10000000000000000000");
  EXPECT_EQ(Fixed(1e17, 0, 2), "100000000000000000.00");  // scaled past 2^63
  EXPECT_EQ(Fixed(1.5, 0, 25), "1.500000000000000000");   // at most 18 decimals
  EXPECT_EQ(Fixed(HUGE_VAL, 5, 1), "  inf");
  EXPECT_EQ(Fixed(-HUGE_VAL, 0, 1), "-inf");
  EXPECT_EQ(Fixed(std::nan(""), 0, 1), "nan");
}

TEST(MinutesAndSeconds, TwoColumnMinutesAndTwoDigitSeconds) {
  EXPECT_EQ(MinutesAndSeconds(100), " 1:40");
  EXPECT_EQ(MinutesAndSeconds(59.9), " 0:59");
  EXPECT_EQ(MinutesAndSeconds(605), "10:05");
  EXPECT_EQ(MinutesAndSeconds(6000), "100:00");
}

}  // namespace
}  // namespace kit
