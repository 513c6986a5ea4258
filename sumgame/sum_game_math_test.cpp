/*
 * Checks the arithmetic of the sum game: the subsets that form a sum, the drawing of numbers, the
 * allowed sums and the points of a move. Small tables fix results worked out by hand, and a plain
 * count through all subsets gives the expected answer for drawn games. The tests that draw numbers
 * seed the random source first, so a failure can be repeated.
 */
#include "sumgame/sum_game_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "platform/random.h"

namespace sumgame {
namespace {

using Representations = std::vector<Representation>;

TEST(FindRepresentations, ListsEverySubsetWithTheSumSmallerNumbersFirst) {
  const struct {
    const char* what;
    std::vector<int> numbers;
    int sum;
    Representations expected;
  } cases[] = {
      {"two ways", {5, 7, 8, 12}, 20, {{5, 7, 8}, {8, 12}}},
      {"a single number", {5, 7, 8, 12}, 12, {{5, 7}, {12}}},
      {"one number alone", {5, 9, 14, 20, 31, 42}, 42, {{42}}},
      {"none", {5, 7, 8, 12}, 11, {}},
      {"above the total", {5, 7, 8, 12}, 33, {}},
      {"all numbers", {5, 7, 8, 12}, 32, {{5, 7, 8, 12}}},
      {"three ways", {5, 9, 14, 20, 31, 42}, 65, {{5, 9, 20, 31}, {9, 14, 42}, {14, 20, 31}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FindRepresentations(c.numbers, c.sum), c.expected);
  }
}

// Every subset with the sum, by counting through all of them, in ascending order of
// their sorted numbers (no representation is a prefix of another, so this is the
// order in which smaller numbers come first).
Representations AllSubsetsWithSum(const std::vector<int>& numbers, int sum) {
  Representations found;
  // Each bit of mask stands for one number; starting at 1 leaves out the empty subset. The shift
  // needs fewer numbers than unsigned has bits; ten numbers give 1023 subsets.
  for (unsigned mask = 1; mask < (1u << numbers.size()); ++mask) {
    Representation subset;
    for (size_t i = 0; i < numbers.size(); ++i)
      if (mask & (1u << i)) subset.push_back(numbers[i]);
    if (std::accumulate(subset.begin(), subset.end(), 0) == sum) found.push_back(subset);
  }
  // Counting alone does not yield this order: for 65 from 5, 9, 14, 20, 31, 42 the subset 14 20 31
  // is mask 28 and is found before 9 14 42 with mask 38.
  std::sort(found.begin(), found.end());
  return found;
}

TEST(FindRepresentations, MissesNoneOfTheSubsetsOfDrawnGames) {
  platform::SeedRandom(20240611);
  for (int game = 0; game < 60; ++game) {
    const int risk = kLowestRisk + game % (kHighestRisk - kLowestRisk + 1);
    const std::vector<int> numbers = DrawGameNumbers(risk);
    const SumRange allowed = AllowedSums(numbers);
    for (int sum = allowed.lowest - 3; sum <= allowed.highest + 3; ++sum) {
      SCOPED_TRACE(::testing::Message() << "risk " << risk << ", sum " << sum);
      ASSERT_EQ(FindRepresentations(numbers, sum), AllSubsetsWithSum(numbers, sum));
    }
  }
}

TEST(DrawGameNumbers, DrawsDistinctAscendingNumbersInTheRiskRange) {
  platform::SeedRandom(7);
  for (int risk = kLowestRisk; risk <= kHighestRisk; ++risk) {
    SCOPED_TRACE(risk);
    int lowest = 1000, highest = 0;
    for (int game = 0; game < 200; ++game) {
      const std::vector<int> numbers = DrawGameNumbers(risk);
      ASSERT_EQ(static_cast<int>(numbers.size()), risk);
      // A neighbouring pair with left >= right would be found here, so finding none proves
      // ascending order and distinctness at once.
      ASSERT_TRUE(std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<int>()) ==
                  numbers.end());
      lowest = std::min(lowest, numbers.front());
      highest = std::max(highest, numbers.back());
    }
    // Both limits must really turn up within the 200 games of a risk; for risk 6 they are 5 and
    // 54, for risk 10 they are 5 and 94.
    EXPECT_EQ(lowest, 5);
    EXPECT_EQ(highest, 10 * risk - 6);
  }
}

TEST(AllowedSums, FollowTheAverageOfTheNumbers) {
  const struct {
    std::vector<int> numbers;
    int lowest, highest, moves;
  } cases[] = {
      // Total 121, average 20: 39 sums, but 36 moves at most.
      {{5, 9, 14, 20, 31, 42}, 41, 79, 36},
      // Total 89, average 14: 27 sums and moves.
      {{5, 6, 7, 8, 9, 54}, 29, 55, 27},
      // The smallest numbers of risk 10: total 95, average 9.
      {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 19, 71, 36},
  };
  // The average is cut to a whole number: 121 / 6 gives 20 and the lowest sum 2 * 20 + 1 = 41. The
  // moves are the count of sums, here 79 - 41 + 1 = 39, held down to 36.
  for (const auto& c : cases) {
    const SumRange allowed = AllowedSums(c.numbers);
    EXPECT_EQ(allowed.lowest, c.lowest);
    EXPECT_EQ(allowed.highest, c.highest);
    EXPECT_EQ(MoveCount(c.numbers), c.moves);
  }
  EXPECT_EQ(AllowedSums({5, 9, 14, 20, 31, 42}).Count(), 39);
}

TEST(PointsAfterMove, GainsForAnImpossibleSumAndLosesForEachRepresentation) {
  const struct {
    int risk, gain, loss;
  } cases[] = {{6, 10, 20}, {7, 10, 15}, {8, 10, 10}, {9, 15, 5}, {10, 25, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.risk);
    EXPECT_EQ(PointsForRisk(c.risk).gain, c.gain);
    EXPECT_EQ(PointsForRisk(c.risk).loss, c.loss);
    // The gain is added once, while the loss counts per representation: at risk 6 four of them
    // leave 100 - 4 * 20 = 20 points.
    EXPECT_EQ(PointsAfterMove(100, c.risk, 0), 100 + c.gain);
    EXPECT_EQ(PointsAfterMove(100, c.risk, 1), 100 - c.loss);
    EXPECT_EQ(PointsAfterMove(100, c.risk, 4), 100 - 4 * c.loss);
  }
  // Risk 10: a sum with four representations costs 20 points.
  EXPECT_EQ(PointsAfterMove(30, 10, 4), 10);
  // Beyond the 16 bits of the original account nothing wraps.
  EXPECT_EQ(PointsAfterMove(-32000, 6, 100), -34000);
}

}  // namespace
}  // namespace sumgame
