/*
 * Checks the power arithmetic on both sides of the 32-bit limit and the ranges of the drawn
 * problems. The arithmetic tests run through tables of cases, mostly pairs where one step more
 * passes the limit. The drawing test reseeds the generator with fixed seeds, so it sees the same
 * problems on each run.
 */
#include "powers/power_math.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

namespace powers {
namespace {

TEST(CheckedPower, StopsAtTheLargestValue) {
  const struct {
    int32_t base;
    int exponent;
    int64_t expected;  // -1: beyond the limit
  } cases[] = {
      {2, 30, 1073741824},
      {2, 31, -1},
      {46340, 2, 2147395600},
      {46341, 2, -1},
      {1290, 3, 2146689000},
      {1291, 3, -1},
      {3, 19, 1162261467},
      {3, 20, -1},
      {9999, 2, 99980001},
      {9999, 3, -1},
      {7, 0, 1},
      {1, 99, 1},
      {0, 5, 0},
      {10, 9, 1000000000},
      {2, 99, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + "^" + std::to_string(c.exponent));
    const std::optional<int32_t> power = CheckedPower(c.base, c.exponent);
    // No power of these bases is negative, so -1 can stand for an empty result both in the table
    // and in value_or.
    if (c.expected < 0)
      EXPECT_FALSE(power.has_value());
    else
      EXPECT_EQ(power.value_or(-1), c.expected);
  }
}

TEST(CheckedProduct, RefusesProductsBeyondTheLimit) {
  EXPECT_EQ(CheckedProduct(65536, 32767).value_or(-1), 2147418112);
  // 65536 * 32768 is 2^31, just one more than the limit.
  EXPECT_FALSE(CheckedProduct(65536, 32768).has_value());
  EXPECT_FALSE(CheckedProduct(kLargestValue, 2).has_value());
}

TEST(PowersOfBase, ListsThePowersUpToTheLimit) {
  const struct {
    int base;
    size_t count;
    int32_t last;
  } cases[] = {{2, 30, 1073741824}, {3, 19, 1162261467}, {9, 9, 387420489}};
  for (const auto& c : cases) {
    const std::vector<int32_t> powers = PowersOfBase(c.base);
    // An assertion rather than an expectation, because front() and back() must not run on an empty
    // list.
    ASSERT_EQ(powers.size(), c.count) << c.base;
    EXPECT_EQ(powers.front(), c.base);
    EXPECT_EQ(powers.back(), c.last);
  }
}

TEST(LargestBaseForExponent, IsTheLastRowOfTheFixedExponentTable) {
  const struct {
    int exponent;
    int32_t largest;
  } cases[] = {{2, 46340}, {3, 1290}, {4, 215}, {8, 14}, {9, 10}};
  // For exponent 4, 215^4 = 2136750625 still fits while 216^4 = 2176782336 does not.
  for (const auto& c : cases) EXPECT_EQ(LargestBaseForExponent(c.exponent), c.largest);
}

TEST(DrawPowerProblem, StaysWithinTheTrainingRanges) {
  std::set<int> bases, valueProblemValues;
  std::set<PowerAsked> kinds;
  int largestExponent = 0;
  // The exact checks below need enough seeds to meet rare draws: 5^5 with the value asked needs
  // base 5, exponent 5 and the right kind at once.
  for (uint64_t seed = 0; seed < 3000; ++seed) {
    platform::SeedRandom(seed);
    const PowerProblem p = DrawPowerProblem();
    bases.insert(p.base);
    kinds.insert(p.asked);
    largestExponent = std::max(largestExponent, p.exponent);
    ASSERT_GE(p.exponent, 2);
    // The largest exponent allowed falls as the base grows: 10 for base 2, 5 for bases 3 to 5,
    // otherwise 2.
    const int largest = p.base == 2 ? 10 : p.base <= 5 ? 5 : 2;
    EXPECT_LE(p.exponent, largest) << p.base;
    if (p.asked == PowerAsked::kValue) valueProblemValues.insert(p.ExpectedAnswer());
  }
  EXPECT_EQ(*bases.begin(), 2);
  EXPECT_EQ(*bases.rbegin(), 20);
  EXPECT_EQ(bases.size(), 19u);
  EXPECT_EQ(largestExponent, 10);
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_EQ(*valueProblemValues.rbegin(), 3125);  // 5^5
}

TEST(PowerProblem, ExpectsTheAskedPart) {
  EXPECT_EQ((PowerProblem{3, 4, PowerAsked::kValue}).ExpectedAnswer(), 81);
  EXPECT_EQ((PowerProblem{3, 4, PowerAsked::kExponent}).ExpectedAnswer(), 4);
  EXPECT_EQ((PowerProblem{3, 4, PowerAsked::kBase}).ExpectedAnswer(), 3);
}

}  // namespace
}  // namespace powers
