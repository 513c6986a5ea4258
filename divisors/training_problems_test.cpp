/*
 * Runs the draw functions over 300 seeds at each level and checks what must hold for every draw:
 * list sizes, ranges, correct GCDs and no repeats. What a single seed cannot show, such as the
 * smallest and largest base or the share of multiples, is gathered across the seeds and checked
 * after the loop. The generator is seeded anew before each draw, so a failing seed can be run
 * alone.
 */
#include "divisors/training_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "fractions/number_theory.h"
#include "platform/random.h"

namespace divisors {
namespace {

// For the claims this makes 300 * 24 = 7200 per level, enough for the shares to settle within the
// tolerances below.
constexpr int kSeeds = 300;

TEST(MultiplesProblems, BasesAndValuesFollowTheLevelAndNeverRepeat) {
  // The lowest and highest base n and multiplier g of each level; each span holds the ten values
  // of one Random(10).
  const struct {
    int level, lowN, highN, lowG, highG;
  } levels[] = {{1, 2, 11, 2, 11}, {2, 2, 11, 11, 20}, {3, 11, 20, 11, 20}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.level);
    std::set<int> bases;
    int claimsElement = 0, multiples = 0, total = 0;
    for (uint64_t seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const std::vector<MultiplesProblem> problems = DrawMultiplesProblems(l.level);
      ASSERT_EQ(static_cast<int>(problems.size()), kMultiplesProblems);
      std::set<std::pair<int, int>> seen;
      for (const MultiplesProblem& p : problems) {
        bases.insert(p.n);
        // insert reports false in second when the pair is already there, which is how a repeat
        // shows.
        EXPECT_TRUE(seen.insert({p.n, p.x}).second) << "seed " << seed;
        // x is n * g, or off by 2 or by half of n.
        const int offsets[] = {0, -2, 2, p.n / 2, -(p.n / 2)};
        EXPECT_TRUE(std::any_of(std::begin(offsets), std::end(offsets),
                                [&](int off) {
                                  // Takes each possible shift back and asks whether a multiplier
                                  // within the level's range remains: for n = 7 and x = 24 the
                                  // shift 3 leaves 21, so g = 3. The division truncates, hence the
                                  // remainder test beside it.
                                  const int g = (p.x - off) / p.n;
                                  return (p.x - off) % p.n == 0 && g >= l.lowG && g <= l.highG;
                                }))
            << p.n << " " << p.x;
        claimsElement += p.claimsElement;
        multiples += p.x % p.n == 0;
        ++total;
      }
    }
    // A set is sorted, so its first and last elements are the extremes. Both ends of the range
    // must have been drawn, not merely kept to.
    EXPECT_EQ(*bases.begin(), l.lowN);
    EXPECT_EQ(*bases.rbegin(), l.highN);
    // Half the claims say "element"; about half the values are multiples.
    EXPECT_NEAR(static_cast<double>(claimsElement) / total, 0.5, 0.05);
    // Wider than for the claims because shifted values can be multiples too: at levels 1 and 2 a
    // base of 2 with a shift of 2 adds about one in forty.
    EXPECT_NEAR(static_cast<double>(multiples) / total, 0.5, 0.1);
  }
}

TEST(MultiplesProblem, TheClaimIsTrueWhenItMatchesTheMultiple) {
  const struct {
    MultiplesProblem p;
    bool right;
  } cases[] = {
      {{7, 21, true}, true},  {{7, 21, false}, false}, {{7, 23, false}, true},
      {{7, 23, true}, false}, {{2, 10, true}, true},   {{2, 12, true}, true},  // n = 2, x ± 2
  };
  for (const auto& c : cases) EXPECT_EQ(c.p.ClaimTrue(), c.right) << c.p.n << " " << c.p.x;
}

TEST(LcmProblems, AnswersOfAtMostFourDigitsAndNoPairTwice) {
  for (int level = 1; level <= 3; ++level) {
    int largest = 0;
    for (uint64_t seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const std::vector<NumberPair> problems = DrawLcmProblems(level);
      ASSERT_EQ(static_cast<int>(problems.size()), kLcmProblems);
      std::set<std::pair<int, int>> seen;
      for (const NumberPair& p : problems) {
        // minmax puts the smaller number first, so 12, 18 and 18, 12 become the same entry.
        EXPECT_TRUE(seen.insert(std::minmax(p.a, p.b)).second) << "seed " << seed;
        // No kind of pair makes a number smaller than its first draw, so the lowest start of the
        // level, 2, 5 or 10, is the floor.
        EXPECT_GE(std::min(p.a, p.b), level * level + 1);
        largest = std::max(largest, fractions::LcmLong(p.a, p.b));
      }
    }
    EXPECT_LT(largest, 3500) << level;
  }
}

TEST(GcdProblems, MultiplesOfTheGcdByCoprimeNumbers) {
  for (int level = 1; level <= 3; ++level) {
    std::set<int> gcds;
    int largest = 0;
    for (uint64_t seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const std::vector<GcdProblem> problems = DrawGcdProblems(level);
      ASSERT_EQ(static_cast<int>(problems.size()), kGcdProblems);
      std::set<std::pair<int, int>> seen;
      for (const GcdProblem& p : problems) {
        // Recomputing the GCD also shows that the two factors were coprime; a common factor would
        // make it larger than the stored one.
        EXPECT_EQ(fractions::GcdLong(p.a, p.b), p.gcd) << p.a << " " << p.b;
        EXPECT_TRUE(seen.insert(std::minmax(p.a, p.b)).second) << "seed " << seed;
        gcds.insert(p.gcd);
        largest = std::max({largest, p.a, p.b});
      }
    }
    EXPECT_EQ(*gcds.begin(), 1);
    // Among the 4800 problems of a level both ends of the range 1..10 * level must occur.
    EXPECT_EQ(*gcds.rbegin(), 10 * level);
    EXPECT_LT(largest, 400) << level;
  }
}

TEST(TestNumbers, AFactorTimesTheLevelRange) {
  const int factors[] = {5, 6, 9, 10, 11, 12, 15, 18, 22, 30};
  const struct {
    int level;
    int64_t highest;
  } levels[] = {{1, 105}, {2, 10005}, {3, 70000005}};
  for (const auto& l : levels) {
    for (uint64_t seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const int32_t n = DrawTestNumber(l.level);
      // One fitting factor is enough, as several may divide the number: 90 is 15 * 6 but also 9 *
      // 10.
      EXPECT_TRUE(std::any_of(std::begin(factors), std::end(factors), [&](int f) {
        return n % f == 0 && n / f >= 6 && n / f <= l.highest;
      })) << n;
    }
  }
  int total = 0;
  for (const TestDivisor& d : kTestDivisors) total += d.rightPoints;
  // The right points add up to 1 + 2 + 2 + 1 + 1 + 2 + 2 = 11 per number, and 11 * 8 = 88.
  EXPECT_EQ(total * kTestNumbers, 88);
}

TEST(DivisorSetNumbers, FiveDifferentBaseNumbersTimesTheLevelFactor) {
  const struct {
    int level;
    std::set<int> factors;
  } levels[] = {{1, {1}}, {2, {2, 3}}, {3, {6}}};
  for (const auto& l : levels) {
    std::set<int> factorsSeen;
    for (uint64_t seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const std::vector<int32_t> numbers = DrawDivisorSetNumbers(l.level);
      ASSERT_EQ(static_cast<int>(numbers.size()), kDivisorSetProblems);
      EXPECT_EQ(std::set<int32_t>(numbers.begin(), numbers.end()).size(), numbers.size());
      // At level 2 a number can count for both factors: 72 is 36 * 2 and 24 * 3. The limits 12 and
      // 100 are the smallest and largest base.
      for (int32_t n : numbers)
        for (int f : l.factors)
          if (n % f == 0 && n / f >= 12 && n / f <= 100) factorsSeen.insert(f);
    }
    EXPECT_EQ(factorsSeen, l.factors) << l.level;
  }
}

TEST(Allowances, SecondsPerPointByLevel) {
  const struct {
    double (*allowance)(int);
    double one, two, three;
  } cases[] = {{MultiplesAllowance, 5, 7, 9},
               {LcmAllowance, 9, 12, 15},
               {GcdAllowance, 5, 10, 15},
               {DivisibilityRuleAllowance, 3, 4, 5},
               {DivisorSetAllowance, 5, 8, 12}};
  // Comparing doubles exactly works here because small whole numbers have exact representations.
  for (const auto& c : cases) {
    EXPECT_EQ(c.allowance(1), c.one);
    EXPECT_EQ(c.allowance(2), c.two);
    EXPECT_EQ(c.allowance(3), c.three);
  }
}

}  // namespace
}  // namespace divisors
