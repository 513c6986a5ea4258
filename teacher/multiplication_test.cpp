/*
 * Checks three pure steps of the multiplication teacher without a console: the product of digit
 * strings, the random problem and the sheet's column arithmetic. The draws start from a fixed
 * seed. Layout expectations are plain column numbers, so a changed digit pitch or left edge fails
 * here.
 */
#include "teacher/multiplication.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"

namespace teacher {
namespace {

TEST(MultiplyDigitStrings, GivesTheExactProductBeyond32Bits) {
  const struct {
    const char *m, *n, *product;
  } cases[] = {
      {"345", "123", "42435"},
      {"99999999", "99999999", "9999999800000001"},
      {"12345678", "87654321", "1082152022374638"},
      {"10", "1", "10"},
      {"99999", "9999", "999890001"},
      {"10000000", "10000000", "100000000000000"},
      {"25", "40", "1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(MultiplyDigitStrings(c.m, c.n), c.product) << c.m;
}

TEST(MakeMultiplication, DrawsFactorsOfTheChosenLengthsAndNeverAOneDigitMultiplierBelowTwo) {
  platform::SeedRandom(7);
  for (int a = 2; a <= 5; ++a)
    for (int b = 1; b <= 4; ++b)
      for (int draw = 0; draw < 200; ++draw) {
        // The lower bound of 2 matters only for b = 1; a multiplier of two or more digits is at
        // least 10 anyway.
        const MultiplicationProblem p = MakeMultiplication(a, b);
        ASSERT_EQ(p.multiplicandText.size(), static_cast<size_t>(a));
        ASSERT_EQ(p.multiplierText.size(), static_cast<size_t>(b));
        ASSERT_GE(p.multiplier, 2);
        ASSERT_EQ(int64_t{p.multiplicand} * p.multiplier, p.product);
        ASSERT_EQ(p.productText, std::to_string(p.product));
      }
}

TEST(LayOutMultiplication, PlacesPartialProductsByType) {
  // 5 x 4 digits: left 11 in the examples, 21 in practice; the problem on row 5.
  EXPECT_EQ(LayOutMultiplication(Mode::kExamples, 5, 4, 9, 1).left, 11);
  const MultiplicationSheet s = LayOutMultiplication(Mode::kPracticeWithHints, 5, 4, 9, 1);
  EXPECT_EQ(s.left, 21);
  EXPECT_EQ(s.problemRow, 5);
  // 345 * 123 in practice: left 26, multiplicand units 34, multiplier 40..46.
  const struct {
    int type;
    int units[3];
    int markers[3];
    int product;
  } cases[] = {
      {1, {34, 37, 40}, {40, 43, 46}, 40},
      {2, {40, 43, 46}, {40, 43, 46}, 46},
      {3, {46, 43, 40}, {46, 43, 40}, 46},
  };
  for (const auto& c : cases) {
    const MultiplicationSheet sheet =
        LayOutMultiplication(Mode::kPracticeWithHints, 3, 3, 6, c.type);
    ASSERT_EQ(sheet.left, 26);
    EXPECT_EQ(sheet.MultiplicandUnits(), 34);
    EXPECT_EQ(sheet.MultiplierUnits(), 46);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(sheet.PartialUnits(k), c.units[k - 1]) << c.type << " " << k;
      EXPECT_EQ(sheet.MultiplierMarker(k), c.markers[k - 1]) << c.type << " " << k;
    }
    EXPECT_EQ(sheet.ProductColumn(), c.product) << c.type;
    EXPECT_EQ(sheet.MultiplierPlace(1), c.type == 3 ? 3 : 1);
  }
}

}  // namespace
}  // namespace teacher
