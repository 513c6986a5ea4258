#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "arithmetic/chain_generator.h"
#include "arithmetic/chain_problems.h"
#include "arithmetic/operators.h"
#include "arithmetic/single_problems.h"
#include "platform/random.h"

namespace arithmetic {
namespace {

// Every pair of limits the settings allow: MaxPlus 25..999, MaxMal 10..min(MaxPlus div 2, 25);
// MaxPlus in steps, with the edges.
std::vector<OperandLimits> AllLimits() {
  std::vector<int> maxPluses = {25, 26, 27, 30, 37, 38, 49, 50, 51, 75, 100, 999};
  for (int p = 60; p < 999; p += 47) maxPluses.push_back(p);
  std::vector<OperandLimits> limits;
  for (int p : maxPluses)
    for (int m = kLowestMaxMal; m <= HighestMaxMal(p); ++m) limits.push_back({p, m});
  return limits;
}

TEST(LargestSmallDivisor, TakesTheBoundAndTheSquareRoot) {
  const struct {
    int n, bound, expected;
  } cases[] = {
      {16, 25, 4},                                // i < sqrt(16) + 1 = 5
      {12, 25, 4},                                // 4 < 4.46
      {20, 25, 5},                                // 5 < 5.47
      {30, 25, 6},                                // 6 < 6.48
      {36, 25, 6},                                // 7 is not below sqrt(36) + 1
      {600, 25, 24}, {600, 20, 15}, {97, 25, 1},  // a prime has none
      {2, 25, 2},    {1, 25, 1},    {400, 10, 8}, {24, 12, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LargestSmallDivisor(c.n, c.bound), c.expected) << c.n << " below " << c.bound;
}

TEST(HighestMaxMal, HalfOfMaxPlusAtMostTwentyFive) {
  EXPECT_EQ(HighestMaxMal(25), 12);
  EXPECT_EQ(HighestMaxMal(49), 24);
  EXPECT_EQ(HighestMaxMal(50), 25);
  EXPECT_EQ(HighestMaxMal(999), 25);
}

TEST(DrawSingleProblem, WholeNumbersOfAtLeastTwoWithinTheLimitsForEverySetting) {
  for (const OperandLimits& limits : AllLimits()) {
    for (int operators = 1; operators <= 4; ++operators) {
      platform::SeedRandom(limits.maxPlus * 100 + limits.maxMal * 4 + operators);
      std::set<int> ops;
      for (int i = 0; i < 200; ++i) {
        const SingleProblem p = DrawSingleProblem(operators, limits);
        ops.insert(p.op);
        ASSERT_GE(p.op, 1);
        ASSERT_LE(p.op, operators);
        ASSERT_EQ(Apply(p.first, p.op, p.second), p.result);
        ASSERT_GE(std::min({p.first, p.second, p.result}), 2);
        // The drawn x and y lie in 2..limit: x is the result of minus and divide.
        const int limit = IsPlusOrMinus(p.op) ? limits.maxPlus : limits.maxMal;
        const int x = p.op == kMinus || p.op == kDivide ? p.result : p.first;
        ASSERT_LE(x, limit);
        ASSERT_LE(p.second, limit);
        if (p.op == kDivide) {
          ASSERT_EQ(p.first % p.second, 0);
        }
        // Every number fits the 4 places of the answer field.
        ASSERT_LE(std::max({p.first, p.second, p.result}), 9999);
      }
      EXPECT_EQ(static_cast<int>(ops.size()), operators);
    }
  }
}

TEST(NextAskedPlace, MovesThroughResultFirstAndSecondOnlyForTypesTwoAndFour) {
  for (int type = 1; type <= 4; ++type) {
    SingleProblemsSettings settings;
    settings.type = type;
    std::vector<int> places;
    int place = 3;
    for (int i = 0; i < 5; ++i) {
      places.push_back(place);
      place = NextAskedPlace(place, settings);
    }
    const std::vector<int> moving = {3, 1, 2, 3, 1}, fixed = {3, 3, 3, 3, 3};
    EXPECT_EQ(places, type == 2 || type == 4 ? moving : fixed) << type;
  }
}

TEST(SingleProblemsAllowance, MaxMalCountsOnlyWithTimesAndDivide) {
  SingleProblemsSettings settings;
  settings.limits = {50, 12};
  settings.operators = 4;
  EXPECT_NEAR(SingleProblemsAllowance(settings), 8.53, 0.005);
  // With one or two operators MaxMal is never asked; whatever it holds does not count.
  for (int operators : {1, 2}) {
    settings.operators = operators;
    for (int maxMal : {0, -5, 25, 12}) {
      settings.limits.maxMal = maxMal;
      EXPECT_NEAR(SingleProblemsAllowance(settings), 2.5 * 1.69897, 0.0001);
    }
  }
}

// Checks a chain: positive whole numbers, exact divisions, operands within three places.
void ExpectSoundChain(const Chain& chain, int length, OperandLimits limits) {
  ASSERT_EQ(static_cast<int>(chain.steps.size()), length);
  ASSERT_GE(chain.start, 2);
  ASSERT_LE(chain.start, limits.maxPlus - 1);
  int current = chain.start;
  const int highest = std::max(
      {limits.maxPlus + 2, (limits.maxMal - 1) * limits.maxMal, 5 * (2 * limits.maxMal - 1)});
  for (const ChainStep& step : chain.steps) {
    ASSERT_GE(step.operand, 2);
    ASSERT_LE(step.operand, 999);  // the three places of a step
    if (step.op == kDivide) {
      ASSERT_EQ(current % step.operand, 0) << current << " : " << step.operand;
    }
    ASSERT_EQ(Apply(current, step.op, step.operand), step.result);
    ASSERT_GE(step.result, 1);
    ASSERT_LE(step.result, highest);
    current = step.result;
  }
}

TEST(BuildChain, EveryValueAPositiveWholeNumberForEverySetting) {
  for (const OperandLimits& limits : AllLimits()) {
    platform::SeedRandom(limits.maxPlus * 31 + limits.maxMal);
    int lastOperand = 0;
    for (int length = 2; length <= 8; ++length)
      for (int i = 0; i < 40; ++i) {
        const Chain chain = BuildChain(length, limits, lastOperand);
        ExpectSoundChain(chain, length, limits);
        EXPECT_EQ(lastOperand, chain.steps.back().operand);
      }
  }
}

TEST(NextChainStep, RulesApplyInOrderTheFirstThatFitsWins) {
  // MaxPlus 25, MaxMal 12: rule 2 (12..23) and rule 4 (from 16) overlap; rule 2 wins.
  const OperandLimits small{25, 12};
  platform::SeedRandom(3);
  for (int current = 12; current < 24; ++current)
    for (int i = 0; i < 50; ++i) {
      // After times rule 2 adds or subtracts; rule 4 would divide.
      const ChainStep step = NextChainStep(current, kTimes, 0, small);
      EXPECT_TRUE(step.op == kPlus || step.op == kMinus) << current;
    }
  const struct {
    int current, previousOp, previousOperand;
    int op, operand;  // operand 0: drawn
  } cases[] = {
      {20, kPlus, 0, kDivide, 5},  // rule 2: 5 divides 20
      {13, kPlus, 0, kTimes, 0},   // rule 2: no divisor above 2, times 2..5
      {40, kMinus, 0, kTimes, 0},  // MaxPlus 100: rule 3, 100 div 40 = 2 > 1
      {70, kPlus, 0, kDivide, 7},  // rule 4 from 66
      {70, kPlus, 7, kMinus, 0},   // rule 4 does not divide by the operand just used
  };
  const OperandLimits limits{100, 12};
  for (const auto& c : cases) {
    const ChainStep step = NextChainStep(c.current, c.previousOp, c.previousOperand, limits);
    EXPECT_EQ(step.op, c.op) << c.current;
    if (c.operand != 0) {
      EXPECT_EQ(step.operand, c.operand) << c.current;
    }
  }
}

TEST(BuildChain, TheFirstChainOfASeriesStartsWithNoPreviousOperand) {
  // 70 is divisible by 7 (rule 4 for MaxPlus 100): with a previous operand of 0 the only
  // way to reach a subtraction is chance, never the rule that avoids the same divisor.
  const OperandLimits limits{100, 12};
  EXPECT_EQ(NextChainStep(70, kMinus, 0, limits).op, kDivide);
  EXPECT_EQ(NextChainStep(70, kMinus, 7, limits).op, kMinus);
}

TEST(MakeSubProblem, GivesTheValueBackForEverySetting) {
  for (const OperandLimits& limits : AllLimits()) {
    platform::SeedRandom(limits.maxPlus + limits.maxMal * 1000);
    for (int value = 2; value <= 999; value += (value < 60 ? 1 : 37))
      for (int i = 0; i < 12; ++i) {
        const SubProblem sub = MakeSubProblem(value, limits);
        ASSERT_GE(std::min(sub.first, sub.second), 2) << value;
        if (sub.op == kDivide) {
          ASSERT_EQ(sub.first % sub.second, 0);
        }
        ASSERT_EQ(Apply(sub.first, sub.op, sub.second), value);
        ASSERT_LE(sub.first, 9999);  // the sentence shows it unpadded; answers have 4 places
      }
  }
}

TEST(ChainProblemsSettings, CountsAndMaximumPoints) {
  ChainProblemsSettings settings;
  const int points[] = {33, 32, 35, 36, 35, 32};
  for (int steps = 3; steps <= 8; ++steps) {
    settings.steps = steps;
    EXPECT_EQ(settings.Count() * steps, points[steps - 3]) << steps;
  }
  settings.type = 2;
  settings.steps = 2;
  EXPECT_EQ(settings.Count(), 16);
  settings.steps = 3;
  EXPECT_EQ(settings.Count(), 10);
  settings.limits = {50, 12};
  EXPECT_NEAR(settings.Allowance(), 5 * (1.69897 + 12 / 7.0) / 3, 0.0001);
  settings.type = 1;
  EXPECT_NEAR(settings.Allowance(), 5 * (1.69897 + 12 / 7.0) / 4, 0.0001);
}

TEST(ChainWords, LinkingWordsAndArticles) {
  EXPECT_STREQ(LinkingWord(kPlus, kTimes), "zum");
  EXPECT_STREQ(LinkingWord(kMinus, kPlus), "von der");
  EXPECT_STREQ(LinkingWord(kDivide, kDivide), "den");
  EXPECT_STREQ(SecondNounArticle(kMinus, kTimes), "das");
  EXPECT_STREQ(SecondNounArticle(kTimes, kDivide), "mit dem");
  EXPECT_STREQ(SecondNounArticle(kDivide, kMinus), "durch die");
  EXPECT_STREQ(ArticleBeforeZahl(kDivide), "durch die");
}

}  // namespace
}  // namespace arithmetic
