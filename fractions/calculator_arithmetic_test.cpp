/*
 * Runs typed operands through entry, reduction and calculation and compares terms, overflow flag
 * and real value with worked-out results. The table test goes the whole way for a row: both
 * operands are entered and reduced, the unreduced result is compared first, then the reduced one.
 * The remaining tests cover signs, division by zero, results fed back in as operands, and the text
 * of overflowed values.
 */
#include "fractions/calculator_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace fractions {
namespace {

struct Typed {
  int32_t num, den;
};

// One row of the table below. In an overflow row the four expected terms are 0 and are not
// compared, because an overflowed fraction's terms mean nothing; the flag and the value are
// compared in both kinds of row.
struct CalculationCase {
  Typed a;
  char op;
  Typed b;
  bool overflow;
  int64_t num, den;                // exact, not reduced (when no overflow)
  int64_t reducedNum, reducedDen;  // (when no overflow)
  double value;
};

// Operands as the pupil types them, reduced as the calculator reduces them on entry.
CalculatorFraction Operand(Typed t) {
  CalculatorFraction f = EnteredFraction(t.num, t.den);
  ReduceCalculatorFraction(f);
  return f;
}

// Unreduced terms stand over the least common denominator: 1/2 - 1/2 gives 0/2, not 0/4. For
// 1/109989 + 1/10028997 that denominator is 110318967 = 1003 * 109989 = 11 * 10028997, so the
// numerator is 1003 + 11 = 1014, and dividing by 3 leaves 338/36772989. The plain product of the
// two denominators would be about 1.1 * 10^12.
const CalculationCase kCalculations[] = {
    // a, op, b, overflow, exact terms, reduced terms, value
    {{1, 2}, '+', {1, 3}, false, 5, 6, 5, 6, 5.0 / 6},
    {{1, 2}, '*', {2, 3}, false, 2, 6, 1, 3, 1.0 / 3},
    {{1, 2}, ':', {-1, 3}, false, -3, 2, -3, 2, -1.5},
    {{1, 2}, '-', {1, 2}, false, 0, 2, 0, 1, 0},
    {{1, 2}, '-', {3, 4}, false, -1, 4, -1, 4, -0.25},
    // Products and common denominators beyond 32 bits are overflows, not wrapped terms.
    {{1, 100000}, '*', {1, 100000}, true, 0, 0, 0, 0, 1e-10},
    {{1, 100000}, '-', {1, 100001}, true, 0, 0, 0, 0, 1.0 / 100000 - 1.0 / 100001},
    {{1, 65536}, '*', {1, 65536}, true, 0, 0, 0, 0, 1.0 / 4294967296.0},
    {{1, 123456}, '+', {1, 654321}, true, 0, 0, 0, 0, 1.0 / 123456 + 1.0 / 654321},
    // The denominator 2^31 comes from a product, never from negating -2^31.
    {{1, 65536}, ':', {-32768, 1}, true, 0, 0, 0, 0, -1.0 / 2147483648.0},
    // Exact results that a digit estimate or a real-number test took for overflows.
    {{100000001, 10}, '-', {10000000, 1}, false, 1, 10, 1, 10, 0.1},
    {{999999999, 1}, '+', {999999999, 1}, false, 1999999998, 1, 1999999998, 1, 1999999998},
    {{1, 99999},
     '+',
     {1, 10000},
     false,
     109999,
     999990000,
     109999,
     999990000,
     109999.0 / 999990000},
    {{1, 109989}, '+', {1, 10028997}, false, 1014, 110318967, 338, 36772989, 338.0 / 36772989},
    // Unreduced terms beyond 32 bits whose reduced form fits.
    {{46341, 46342}, '*', {46342, 46341}, false, 2147534622, 2147534622, 1, 1, 1},
    {{-999999999, 1}, '-', {999999999, 1}, false, -1999999998, 1, -1999999998, 1, -1999999998},
    {{999999999, 1}, '*', {-3, 1}, true, 0, 0, 0, 0, -2999999997},
};

TEST(CalculatorArithmetic, ExactResultsAndOverflows) {
  for (const CalculationCase& c : kCalculations) {
    // Names the row in a failure message, since the rows share the same checks.
    SCOPED_TRACE(std::to_string(c.a.num) + "/" + std::to_string(c.a.den) + " " + c.op + " " +
                 std::to_string(c.b.num) + "/" + std::to_string(c.b.den));
    CalculatorFraction r;
    ASSERT_TRUE(Calculate(Operand(c.a), c.op, Operand(c.b), r));
    EXPECT_EQ(r.overflow, c.overflow);
    // The tolerance is relative to the expected value, so the row 1/2 - 1/2 with value 0 allows no
    // deviation at all.
    EXPECT_NEAR(r.value, c.value, std::abs(c.value) * 1e-12);
    if (c.overflow) {
      EXPECT_FALSE(ReduceCalculatorFraction(r));
      continue;
    }
    EXPECT_EQ(r.num, c.num);
    EXPECT_EQ(r.den, c.den);
    // This call also reduces r, so the unreduced terms have to be compared before it and the
    // reduced ones after it. True is expected exactly when the two pairs differ: for 2/6 and 1/3,
    // but not for 5/6.
    EXPECT_EQ(ReduceCalculatorFraction(r), c.num != c.reducedNum || c.den != c.reducedDen);
    EXPECT_EQ(r.num, c.reducedNum);
    EXPECT_EQ(r.den, c.reducedDen);
  }
}

TEST(CalculatorArithmetic, EnteredFractionsCarryTheSignInTheNumerator) {
  CalculatorFraction f = EnteredFraction(3, -4);
  EXPECT_EQ(f.num, -3);
  EXPECT_EQ(f.den, 4);
  EXPECT_DOUBLE_EQ(f.value, -0.75);
  f = EnteredFraction(-6, 8);
  EXPECT_TRUE(ReduceCalculatorFraction(f));
  EXPECT_EQ(f.num, -3);
  EXPECT_EQ(f.den, 4);
  // Two negative terms cancel, leaving both positive.
  f = EnteredFraction(-5, -7);
  EXPECT_EQ(f.num, 5);
  EXPECT_EQ(f.den, 7);
  f = EnteredFraction(3, 7);
  EXPECT_FALSE(ReduceCalculatorFraction(f));
}

TEST(CalculatorArithmetic, DivisionByZeroFailsAndLeavesTheResult) {
  // Starting from 7/9 rather than the default 0/1 shows that a refused division leaves r alone.
  CalculatorFraction r = Operand({7, 9});
  EXPECT_FALSE(Calculate(Operand({1, 2}), ':', Operand({0, 5}), r));
  EXPECT_EQ(r.num, 7);
  EXPECT_EQ(r.den, 9);
}

TEST(CalculatorArithmetic, GoingOnWithTheResult) {
  // 1/2 : 3/4 = 4/6, reduced 2/3; then 2/3 * 3/2 = 6/6, reduced 1/1.
  CalculatorFraction r;
  ASSERT_TRUE(Calculate(Operand({1, 2}), ':', Operand({3, 4}), r));
  EXPECT_EQ(r.num, 4);
  EXPECT_EQ(r.den, 6);
  ASSERT_TRUE(ReduceCalculatorFraction(r));
  CalculatorFraction next;
  ASSERT_TRUE(Calculate(r, '*', Operand({3, 2}), next));
  EXPECT_EQ(next.num, 6);
  EXPECT_EQ(next.den, 6);
  ASSERT_TRUE(ReduceCalculatorFraction(next));
  EXPECT_EQ(next.num, 1);
  EXPECT_EQ(next.den, 1);

  // An overflow stays one, whatever follows; its value is carried on.
  CalculatorFraction overflow;
  ASSERT_TRUE(Calculate(Operand({1, 100000}), '*', Operand({1, 100000}), overflow));
  for (char op : {'+', '-', '*', ':'}) {
    SCOPED_TRACE(op);
    CalculatorFraction after;
    // With '*' the true result is 10^-10 * 10^5 = 1/100000, whose terms would fit again, yet the
    // flag must stay set because the exact terms were lost earlier.
    ASSERT_TRUE(Calculate(overflow, op, Operand({100000, 1}), after));
    EXPECT_TRUE(after.overflow);
  }
  CalculatorFraction times;
  ASSERT_TRUE(Calculate(overflow, '*', Operand({100000, 1}), times));
  EXPECT_NEAR(times.value, 1e-5, 1e-17);
  // A divisor with numerator 0 is refused even when the dividend is an overflow.
  EXPECT_FALSE(Calculate(overflow, ':', Operand({0, 3}), times));
}

// The six-decimal form is kept while it fits: -9999.500000 fills the 12 columns exactly. A longer
// value turns to exponent form, which gives up a decimal when the exponent needs three digits, as
// in -1.5000E+200. A tiny value such as 1e-10 still fits and therefore shows as zero.
TEST(CalculatorArithmetic, OverflowValueFitsItsTwelveColumns) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1e-10, "    0.000000"},
      {-0.25, "   -0.250000"},
      {99999.5, "99999.500000"},
      {-9999.5, "-9999.500000"},
      {1999999998, " 2.00000E+09"},
      {-1234567890, "-1.23457E+09"},
      {-1.5e200, "-1.5000E+200"},
      {std::numeric_limits<double>::infinity(), "           ∞"},
      {-std::numeric_limits<double>::infinity(), "          -∞"},
      {std::numeric_limits<double>::quiet_NaN(), "           ?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(OverflowValueText(c.value), c.text);
  }
}

}  // namespace
}  // namespace fractions
