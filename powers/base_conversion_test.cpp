/*
 * Checks the conversions between whole numbers and their digits in bases 2 to 8, and the text form
 * of Roman numerals, against fixed expected values. Digit lists run from the highest place down to
 * the units, whereas a numeral is a plain integer whose decimal digits are read as digits of the
 * base. The table-driven tests attach the inputs to a failure, so the case at fault can be told
 * from the output.
 */
#include "powers/base_conversion.h"

#include <gtest/gtest.h>

#include "powers/roman_numerals.h"

namespace powers {
namespace {

TEST(BaseConversion, DigitsAndValuesBothWays) {
  // 511, 1953124 and 279935 are 2^9 - 1, 5^9 - 1 and 6^7 - 1: each of their digits is the highest
  // of its base, and adding one would need another place.
  const struct {
    int32_t value;
    int base;
    std::vector<int> digits;
  } cases[] = {
      {37, 2, {1, 0, 0, 1, 0, 1}},
      {100, 8, {1, 4, 4}},
      {46, 3, {1, 2, 0, 1}},
      {511, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {1953124, 5, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
      {279935, 6, {5, 5, 5, 5, 5, 5, 5}},
      {7, 8, {7}},
      {1, 2, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " in base " + std::to_string(c.base));
    EXPECT_EQ(DigitsInBase(c.value, c.base), c.digits);
    EXPECT_EQ(ValueOfDigits(c.digits, c.base), c.value);
  }
  EXPECT_EQ(NumeralInBase(100, 8), 144);
  EXPECT_EQ(NumeralInBase(255, 2), 11111111);
}

TEST(BaseConversion, DivisionStepsEndWithQuotientZero) {
  // Each quotient is the value of the next step. The remainders read from last to first are the
  // digits of 37: 1, 0, 0, 1, 0, 1.
  const std::vector<DivisionStep> steps = DivisionSteps(37, 2);
  const int expected[][3] = {{37, 18, 1}, {18, 9, 0}, {9, 4, 1}, {4, 2, 0}, {2, 1, 0}, {1, 0, 1}};
  // Stops the test on a wrong length, since the loop would otherwise index past the end of
  // expected.
  ASSERT_EQ(steps.size(), 6u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].value, expected[i][0]) << i;
    EXPECT_EQ(steps[i].quotient, expected[i][1]) << i;
    EXPECT_EQ(steps[i].remainder, expected[i][2]) << i;
  }
}

TEST(BaseConversion, NumeralsOfABaseUseOnlyItsDigits) {
  EXPECT_TRUE(IsNumeralOfBase(1201, 3));
  EXPECT_FALSE(IsNumeralOfBase(1230, 3));
  EXPECT_TRUE(IsNumeralOfBase(777777777, 8));
  // 18 fails for its digit 8. 0 and -1 are refused although neither contains a digit foreign to
  // base 8.
  EXPECT_FALSE(IsNumeralOfBase(18, 8));
  EXPECT_FALSE(IsNumeralOfBase(0, 8));
  EXPECT_FALSE(IsNumeralOfBase(-1, 8));
}

TEST(BaseConversion, PlaceValueTermsSkipZeroDigits) {
  // 1201 in base 3 is 27 + 18 + 0 + 1. The 3s place yields no term, so terms[2] is already the
  // units.
  const std::vector<PlaceValueTerm> terms = PlaceValueTerms({1, 2, 0, 1}, 3);
  ASSERT_EQ(terms.size(), 3u);
  EXPECT_EQ(terms[0].value, 27);
  EXPECT_EQ(terms[1].value, 18);
  EXPECT_EQ(terms[1].exponent, 2);
  EXPECT_EQ(terms[2].value, 1);
  EXPECT_EQ(PlaceValueTerms({7, 7, 7, 7, 7, 7, 7, 7, 7}, 8).front().value, 7 * 16777216);
}

TEST(BaseConversion, DecimalLimitsAreThePowersOfTheBase) {
  // The bounds are 2^9, 3^9, 4^9, 5^9, 6^7, 7^7 and 8^6. The digit count alone does not enforce
  // them: three digits in base 2 would admit 999.
  const struct {
    int base, digits;
    int32_t below;
  } cases[] = {{2, 3, 512},    {3, 5, 19683},  {4, 6, 262144}, {5, 7, 1953125},
               {6, 6, 279936}, {7, 6, 823543}, {8, 6, 262144}};
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalToBaseLimit(c.base).digits, c.digits) << c.base;
    EXPECT_EQ(DecimalToBaseLimit(c.base).below, c.below) << c.base;
  }
}

TEST(BaseConversion, TrainingDigitCountsGiveSixteenNumbers) {
  // Up to n digits give base^n - 1 numbers above zero. The smallest count is the first to reach
  // sixteen: base 2 has 15 with four digits and 31 with five.
  const struct {
    int base, smallest, largest;
  } cases[] = {{2, 5, 8}, {3, 3, 7}, {4, 3, 6}, {5, 2, 5}, {6, 2, 4}, {7, 2, 4}, {8, 2, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(SmallestTrainingDigits(c.base), c.smallest) << c.base;
    EXPECT_EQ(LargestTrainingDigits(c.base), c.largest) << c.base;
  }
}

TEST(RomanText, WritesLettersSpacedAndUnitsUnspaced) {
  // Letters above the units each follow a blank, while the units stay together. 4 keeps a leading
  // blank, 3 has none, and 0 gives an empty text.
  const struct {
    int n;
    const char* text;
  } cases[] = {
      {1998, " M C M X C VIII"},
      {14, " X IV"},
      {444, " C D X L IV"},
      {1994, " M C M X C IV"},
      {3888, " M M M D C C C L X X X VIII"},
      {49, " X L IX"},
      {4, " IV"},
      {3, "III"},
      {2000, " M M"},
      {0, ""},
      {9999, " M M M M M M M M M C M X C IX"},
      {590, " D X C"},
  };
  for (const auto& c : cases) EXPECT_EQ(RomanText(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace powers
