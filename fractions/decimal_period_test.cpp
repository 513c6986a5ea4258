/*
 * Checks period digits, period lengths and the search for full-period primes against known values,
 * and the functions against one another. The length from ReciprocalPeriod must equal the number of
 * digits from PeriodDigits, and the prime test must agree with its definition over a whole range.
 */
#include "fractions/decimal_period.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fractions {
namespace {

TEST(DecimalPeriod, DigitsOfOnePeriod) {
  // The digits are compared as text because leading zeros belong to the period: 1/11 has "09", not
  // "9".
  const struct {
    int32_t n;
    std::string digits;
  } cases[] = {
      {7, "142857"},    {3, "3"},   {17, "0588235294117647"},
      {99999, "00001"}, {11, "09"}, {81, "012345679"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PeriodDigits(c.n), c.digits) << c.n;
    EXPECT_EQ(ReciprocalPeriod(c.n), static_cast<int32_t>(c.digits.size())) << c.n;
  }
}

TEST(DecimalPeriod, LargeDenominatorsStayInThirtyTwoBits) {
  // 99989 is a prime below 99999; its remainders come close to 999990.
  EXPECT_EQ(static_cast<int32_t>(PeriodDigits(99989).size()), ReciprocalPeriod(99989));
  // For a prime n other than 2 and 5 the period divides n - 1, here 99988.
  EXPECT_EQ(99988 % ReciprocalPeriod(99989), 0);
}

TEST(DecimalPeriod, PurelyPeriodicWithoutTwoAndFive) {
  EXPECT_TRUE(IsPurelyPeriodic(3));
  EXPECT_TRUE(IsPurelyPeriodic(99999));
  EXPECT_FALSE(IsPurelyPeriodic(12));
  EXPECT_FALSE(IsPurelyPeriodic(35));
}

TEST(FullPeriodPrimes, UpToOneHundred) {
  EXPECT_EQ(FullPeriodPrimes(1, 100), (std::vector<int32_t>{7, 17, 19, 23, 29, 47, 59, 61, 97}));
}

TEST(FullPeriodPrimes, OneHundredToTwoHundred) {
  EXPECT_EQ(FullPeriodPrimes(100, 200),
            (std::vector<int32_t>{109, 113, 131, 149, 167, 179, 181, 193}));
  // An odd lower bound is itself looked at.
  EXPECT_EQ(FullPeriodPrimes(109, 113), (std::vector<int32_t>{109, 113}));
}

TEST(FullPeriodPrimes, CountUpToNineThousandNineHundredNinetyNine) {
  EXPECT_EQ(FullPeriodPrimes(1, 9999).size(), 467u);
}

TEST(FullPeriodPrimes, AgreesWithPrimalityAndPeriod) {
  for (int32_t n = 2; n < 2000; ++n) {
    // 2 and 5 are ruled out before ReciprocalPeriod is called, since it would not end for them. 3
    // needs no exception: its period is 1, not 2.
    const bool expected = IsPrime(n) && n != 2 && n != 5 && ReciprocalPeriod(n) == n - 1;
    EXPECT_EQ(IsFullPeriodPrime(n), expected) << n;
  }
}

TEST(FullPeriodPrimes, AllowedWidthByDigitsOfTheUpperBound) {
  EXPECT_EQ(AllowedIntervalWidth(12000), 1000);
  EXPECT_EQ(AllowedIntervalWidth(9999), 10000);
  EXPECT_EQ(AllowedIntervalWidth(100), 100000);
}

}  // namespace
}  // namespace fractions
