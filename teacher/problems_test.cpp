/*
 * Checks over many seeds that drawn operands stay in range and that sums and minuends match their
 * parts. The tests add up again in 64 bits, so a 32-bit overflow in the problem would show as a
 * mismatch.
 */
#include "teacher/problems.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"

namespace teacher {
namespace {

TEST(MakeSummands, EachSummandCoversItsRangeAndTheSumAddsThemUp) {
  for (int digits : {2, 5, 8}) {
    SCOPED_TRACE(digits);
    int32_t limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    int32_t lowest = limit, highest = 0;
    bool highPlaceSeen = false;
    for (uint64_t seed = 0; seed < 400; ++seed) {
      platform::SeedRandom(seed);
      const AdditionProblem problem = MakeSummands(9, digits);
      ASSERT_EQ(problem.summands.size(), 9u);
      int64_t sum = 0;
      for (int32_t summand : problem.summands) {
        EXPECT_GE(summand, 1);
        EXPECT_LT(summand, limit);
        lowest = std::min(lowest, summand);
        highest = std::max(highest, summand);
        // True for the top tenth of the range, 90..99 for two digits. With 3600 draws per width,
        // missing it would mean the high place is not drawn evenly.
        highPlaceSeen |= summand >= limit / 10 * 9;
        sum += summand;
      }
      EXPECT_EQ(problem.sum, sum);
    }
    // One uniform draw over the whole range: values near both ends occur.
    EXPECT_LT(lowest, limit / 100 + 2);
    EXPECT_TRUE(highPlaceSeen);
  }
}

TEST(MakeSummands, NineSummandsOfEightPlacesStayBelowNineHundredMillion) {
  platform::SeedRandom(3);
  // The largest possible sum is 9 * 99999999 = 899999991.
  for (int i = 0; i < 200; ++i) EXPECT_LT(MakeSummands(9, 8).sum, 900000000);
}

TEST(MakeSubtractionProblem, MinuendIsTheSumOfAllParts) {
  for (uint64_t seed = 0; seed < 300; ++seed) {
    platform::SeedRandom(seed);
    const SubtractionProblem problem = MakeSubtractionProblem(8, 8);
    ASSERT_EQ(problem.subtrahends.size(), 8u);
    int64_t minuend = problem.difference;
    for (int32_t subtrahend : problem.subtrahends) minuend += subtrahend;
    EXPECT_EQ(problem.minuend, minuend);
    EXPECT_GT(problem.difference, 0);
    EXPECT_LT(problem.difference, 100000000);
    // Eight subtrahends and the difference make nine parts of at most eight digits, so the minuend
    // never needs a tenth place.
    EXPECT_LE(std::to_string(problem.minuend).size(), 9u);
  }
}

}  // namespace
}  // namespace teacher
