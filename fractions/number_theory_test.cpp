/*
 * Checks the greatest common divisor, digit count and least common multiple routines with tables
 * of arguments and expected results. Each test loops over its table and prints the arguments of a
 * failing row, and the remaining rows still run. The rows centre on zeros, signs and the limits of
 * the integer types, where a magnitude or product no longer fits the argument type.
 */
#include "fractions/number_theory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace fractions {
namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int16_t kMin16 = std::numeric_limits<int16_t>::min();

TEST(Gcd, SixteenBitTable) {
  const struct {
    int16_t a, b;
    // Wider than the arguments, since the result for -32768 and 0 is 32768, one more than int16_t
    // can hold.
    int32_t gcd;
  } cases[] = {
      {12, 18, 6},        {18, 12, 6},
      {0, 5, 5},          {5, 0, 5},
      {0, 0, 0},          {7, 13, 1},
      {-12, 18, 6},       {12, -18, 6},
      {-12, -18, 6},      {-7, 0, 7},
      {1, 1, 1},          {32767, 1, 1},
      {kMin16, 0, 32768}, {kMin16, kMin16, 32768},
      {kMin16, 6, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(GcdLong, ThirtyTwoBitTableWithZeroNegativeAndMostNegative) {
  const struct {
    int32_t a, b;
    int64_t gcd;
  } cases[] = {
      {84, 36, 12},
      {1071, 462, 21},
      {55, 34, 1},
      {462, 1071, 21},
      {0, 5, 5},
      {5, 0, 5},
      {0, 0, 0},
      {-84, 36, 12},
      {84, -36, 12},
      {-84, -36, 12},
      {kMax32, kMax32, kMax32},
      {kMax32, kMax32 - 1, 1},
      {kMin32, 0, 2147483648LL},
      {0, kMin32, 2147483648LL},
      {kMin32, kMin32, 2147483648LL},
      {kMin32, 1024, 1024},
      {kMin32, kMax32, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(GcdLong(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

// The pair 1014 and 110318967 takes several rounds of the loop: the remainders run 1014, 837, 177,
// 129, 48, 33, 15, 3, 0.
TEST(GcdWide, SixtyFourBitTerms) {
  const struct {
    int64_t a, b, gcd;
  } cases[] = {
      {2147534622, 2147534622, 2147534622},  // 46341 * 46342, beyond 32 bits
      {1014, 110318967, 3},
      {-4611686014132420609, 2147483647, 2147483647},  // (2^31 - 1)^2
      {0, 10000100000, 10000100000},
      {7, 0, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(GcdWide(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

// The most negative number has ten digits and a sign, hence 11.
TEST(DigitCount, CountsTheMinusSign) {
  const struct {
    int32_t n;
    int count;
  } cases[] = {{0, 1},         {9, 1},           {10, 2},      {-1, 2},      {-10, 3},
               {999999999, 9}, {1000000000, 10}, {kMax32, 10}, {kMin32, 11}, {-999999999, 10}};
  for (const auto& c : cases) EXPECT_EQ(DigitCount(c.n), c.count) << c.n;
}

// The limit is 32767: 181 * 179 = 32399 fits, while 182 * 181 = 32942 gives -1. So does -32768
// with 1, whose multiple is 32768.
TEST(Lcm, SixteenBitTable) {
  const struct {
    int16_t a, b, lcm;
  } cases[] = {{4, 6, 12},        {6, 4, 12},     {1, 1, 1},      {7, 7, 7},
               {0, 5, 0},         {0, 0, 0},      {-4, 6, 12},    {181, 181, 181},
               {181, 179, 32399}, {182, 181, -1}, {32767, 2, -1}, {kMin16, 1, -1}};
  for (const auto& c : cases) EXPECT_EQ(Lcm(c.a, c.b), c.lcm) << c.a << ", " << c.b;
}

// The pair 65536 and 65537 needs a 64-bit product: 4295032832 cut to 32 bits would be 65536, which
// looks like a valid result.
TEST(LcmLong, MinusOneOnlyWhenTheExactValueIsTooLarge) {
  const struct {
    int32_t a, b, lcm;
  } cases[] = {
      // Fits although the digit counts add up to ten or more.
      {100000000, 11, 1100000000},
      {109989, 10028997, 110318967},
      {99999, 10000, 999990000},
      {kMax32, 1, kMax32},
      {kMax32, kMax32, kMax32},
      {1073741824, 2, 1073741824},
      // Too large.
      {123456, 654321, -1},
      {99999, 99998, -1},
      {999999999, 999999998, -1},
      {kMax32, 2, -1},
      {kMin32, 1, -1},
      {65536, 65537, -1},
      // Small, zero and negative arguments.
      {4, 6, 12},
      {21, 6, 42},
      {12, 18, 36},
      {1, 1, 1},
      {0, 7, 0},
      {7, 0, 0},
      {0, 0, 0},
      {-4, 6, 12},
      {-1, 1, 1},
      {-21, -6, 42},
  };
  for (const auto& c : cases) EXPECT_EQ(LcmLong(c.a, c.b), c.lcm) << c.a << ", " << c.b;
}

}  // namespace
}  // namespace fractions
