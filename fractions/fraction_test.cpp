/*
 * Checks the fraction arithmetic on terms and value separately, since the two are computed
 * independently and may part when terms overflow. The helpers F and L build operands whose value
 * matches their terms; literals are used where value should play no part. Many cases sit at the
 * edge of the 16-bit or 32-bit range, where narrower intermediates would give another answer.
 */
#include "fractions/fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace fractions {
namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

// The cast makes this a real division; two integers would give 0 for 1/2.
Fraction F(int16_t num, int16_t den) {
  return {num, den, static_cast<double>(num) / den};
}

LongFraction L(int32_t num, int32_t den) {
  return {num, den, static_cast<double>(num) / den};
}

// 0/7 has gcd 7 and becomes 0/1, while 0/1 has gcd 1 and so reports no change.
TEST(Reduce, TableOfChangesAndResults) {
  const struct {
    int16_t num, den;
    bool changed;
    int16_t reducedNum, reducedDen;
  } cases[] = {
      {0, 7, true, 0, 1},           {0, 1, false, 0, 1},        {3, 7, false, 3, 7},
      {-6, 8, true, -3, 4},         {6, 8, true, 3, 4},         {12, 4, true, 3, 1},
      {-32768, 2, true, -16384, 1}, {32767, 32767, true, 1, 1},
  };
  for (const auto& c : cases) {
    Fraction f = F(c.num, c.den);
    const double value = f.value;
    EXPECT_EQ(Reduce(f), c.changed) << c.num << "/" << c.den;
    EXPECT_EQ(f.num, c.reducedNum) << c.num << "/" << c.den;
    EXPECT_EQ(f.den, c.reducedDen) << c.num << "/" << c.den;
    // Exact comparison is right here, because reducing never recomputes value.
    EXPECT_EQ(f.value, value);
  }
}

// The first gcd is 100000000, which leaves 11/10. The second is 2^30, which divides -2^31 to give
// -2/1.
TEST(ReduceLong, WorksOnThirtyTwoBitTermsAndTheMostNegativeNumerator) {
  LongFraction f = L(1100000000, 1000000000);
  EXPECT_TRUE(ReduceLong(f));
  EXPECT_EQ(f.num, 11);
  EXPECT_EQ(f.den, 10);

  f = L(kMin32, 1073741824);
  EXPECT_TRUE(ReduceLong(f));
  EXPECT_EQ(f.num, -2);
  EXPECT_EQ(f.den, 1);

  f = L(-7, 9);
  EXPECT_FALSE(ReduceLong(f));
  EXPECT_EQ(f.num, -7);
}

// 1/2 - 3/4 is formed over 4 as 2 - 3 = -1. Results such as 3/3, 0/2 and 6/12 pin down that
// nothing is reduced along the way.
TEST(FractionArithmetic, AddSubtractMultiplyOverTheLeastCommonDenominator) {
  const struct {
    const char* name;
    Fraction result;
    int16_t num, den;
    double value;
  } cases[] = {
      {"1/6 + 1/4", AddFractions(F(1, 6), F(1, 4)), 5, 12, 1.0 / 6 + 1.0 / 4},
      {"1/2 - 3/4", SubtractFractions(F(1, 2), F(3, 4)), -1, 4, 0.5 - 0.75},
      {"1/3 + 2/3", AddFractions(F(1, 3), F(2, 3)), 3, 3, 1.0},
      {"-1/2 - -1/2", SubtractFractions(F(-1, 2), F(-1, 2)), 0, 2, 0.0},
      {"2/3 * 3/4", MultiplyFractions(F(2, 3), F(3, 4)), 6, 12, 0.5},
      {"-2/5 * 5/7", MultiplyFractions(F(-2, 5), F(5, 7)), -10, 35, -2.0 / 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result.num, c.num);
    EXPECT_EQ(c.result.den, c.den);
    EXPECT_DOUBLE_EQ(c.result.value, c.value);
  }
}

TEST(LongFractionArithmetic, ExactBeyondThirtyTwoBitIntermediates) {
  // The numerator's products reach 2^31 * 2^30; formed in 64 bits they come out exact.
  LongFraction sum = AddLong(L(1, 1000000000), L(1, 999999999));
  EXPECT_EQ(sum.den, -1);  // the common denominator is too large
  EXPECT_DOUBLE_EQ(sum.value, 1e-9 + 1.0 / 999999999);

  sum = AddLong(L(1, 6), L(1, 4));
  EXPECT_EQ(sum.num, 5);
  EXPECT_EQ(sum.den, 12);

  // Subtracting negates the most negative numerator, and +2^31 exists only in the wider type; the
  // sum with -2^31 is then exactly 0.
  LongFraction difference = SubtractLong(L(kMin32, 2), L(kMin32, 2));
  EXPECT_EQ(difference.num, 0);
  EXPECT_EQ(difference.den, 2);

  // The terms wrap where the value does not: the calculator sees the mismatch.
  LongFraction product = MultiplyLong(L(65536, 3), L(65536, 5));
  EXPECT_EQ(product.num, 0);
  EXPECT_EQ(product.den, 15);
  EXPECT_DOUBLE_EQ(product.value, 65536.0 / 3 * 65536.0 / 5);

  // 46340 is the largest number whose square fits 32 signed bits; 46341 squared is 2147488281,
  // above 2147483647.
  product = MultiplyLong(L(46340, 1), L(46340, 1));
  EXPECT_EQ(product.num, 2147395600);
}

TEST(DivideLong, MultipliesByTheInverseAndRefusesZero) {
  // Starts at 9/9, which no division below yields, so a write to r on refusal would be seen.
  LongFraction r = L(9, 9);
  EXPECT_FALSE(DivideLong(L(1, 2), L(0, 5), r));
  EXPECT_EQ(r.num, 9);
  EXPECT_EQ(r.den, 9);

  EXPECT_TRUE(DivideLong(L(1, 2), L(3, 4), r));
  EXPECT_EQ(r.num, 4);
  EXPECT_EQ(r.den, 6);
  EXPECT_DOUBLE_EQ(r.value, 2.0 / 3);

  // The terms are 1 * 4 and 2 * -3: the minus sign moves into the denominator and is not
  // normalised.
  EXPECT_TRUE(DivideLong(L(1, 2), L(-3, 4), r));
  EXPECT_EQ(r.num, 4);
  EXPECT_EQ(r.den, -6);
}

TEST(SameValue, CrossProductsWithoutOverflow) {
  EXPECT_TRUE(SameValue(F(2, 4), F(1, 2)));
  EXPECT_FALSE(SameFraction(F(2, 4), F(1, 2)));
  EXPECT_TRUE(SameFraction(F(1, 2), F(1, 2)));
  EXPECT_FALSE(SameValue(F(1, 0), F(1, 0)));
  // Both cross products are 0 here, so only the check for a zero denominator makes the answer
  // false. The literal avoids computing 0.0 / 0 in F.
  EXPECT_FALSE(SameValue(F(0, 3), Fraction{0, 0, 0}));
  EXPECT_TRUE(SameValue(F(-3, 6), F(-1, 2)));
  EXPECT_TRUE(SameValue(F(32767, 32766), F(32767, 32766)));
  // The cross products are 32767 * 32765 and 32766 * 32766, which differ by just 1; the 32-bit
  // pair below differs by 1 in the same way.
  EXPECT_FALSE(SameValue(F(32767, 32766), F(32766, 32765)));
  // 32-bit products of these would wrap to equal values.
  EXPECT_TRUE(SameValue(L(kMax32, kMax32 - 1), L(kMax32, kMax32 - 1)));
  EXPECT_FALSE(SameValue(L(kMax32, kMax32 - 1), L(kMax32 - 1, kMax32 - 2)));
  EXPECT_FALSE(SameValue(L(65536, 1), L(0, 1)));
}

// 65538 cut to 16 bits would be 2, hence the trainer's fraction is widened instead of the entry
// being narrowed. The last check has value 0 against 2.0 and still holds, since SameValue looks at
// the terms alone.
TEST(PupilEntries, KeepTheirThirtyTwoBitTerms) {
  // A typed 65538 over 1 is not the trainer's 2/1.
  const LongFraction typed = {65538, 1, 0};
  EXPECT_FALSE(SameFraction(typed, Widened(F(2, 1))));
  EXPECT_FALSE(SameValue(typed, Widened(F(2, 1))));
  EXPECT_TRUE(SameValue(LongFraction{4, 2, 0}, Widened(F(2, 1))));
}

TEST(FractionTerms, ExpandInvertAndSwapKeepTheValues) {
  Fraction f = F(3, 4);
  ExpandTo(20, f);
  EXPECT_EQ(f.num, 15);
  EXPECT_EQ(f.den, 20);
  EXPECT_DOUBLE_EQ(f.value, 0.75);

  // The terms now read 20/15 while value still describes 15/20, so value is no longer their
  // quotient.
  Invert(f);
  EXPECT_EQ(f.num, 20);
  EXPECT_EQ(f.den, 15);
  EXPECT_DOUBLE_EQ(f.value, 0.75);

  Fraction a = F(1, 2), b = F(5, 7);
  // Afterwards a is 5/7 with the value 0.5 of its former terms, and b likewise keeps 5/7 as its
  // value.
  SwapFractions(a, b);
  EXPECT_EQ(a.num, 5);
  EXPECT_EQ(a.den, 7);
  EXPECT_DOUBLE_EQ(a.value, 0.5);
  EXPECT_EQ(b.num, 1);
  EXPECT_EQ(b.den, 2);
  EXPECT_DOUBLE_EQ(b.value, 5.0 / 7);
}

}  // namespace
}  // namespace fractions
