/*
 * Checks the generators by drawing one problem per seed and level and testing its ranges and its
 * result against arithmetic done here with 64-bit products and std::gcd. Seeding before each draw
 * makes a failure repeatable from the traced seed. Some tests also collect flags or sets across
 * the seeds and judge them after the loops, to show that the intended variety really turns up.
 */
#include "fractions/drill_problems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <set>
#include <utility>

#include "platform/random.h"

namespace fractions {
namespace {

// The checks made after the loops need enough draws to meet rare cases and both ends of a range,
// so a much smaller number can make them fail.
constexpr int kSeeds = 3000;

// num/den reduced with a positive denominator, exactly.
std::pair<int64_t, int64_t> Lowest(int64_t num, int64_t den) {
  // std::gcd(0, den) is den, so a difference of 0 becomes 0/1. The denominator stays positive only
  // if the caller passes a positive one.
  const int64_t g = std::gcd(num, den);
  return {num / g, den / g};
}

void ExpectLowest(const LongFraction& f, int64_t num, int64_t den) {
  const auto lowest = Lowest(num, den);
  EXPECT_EQ(f.num, lowest.first);
  EXPECT_EQ(f.den, lowest.second);
  // Compares with the quotient of the unreduced terms, as reducing must not change the value.
  EXPECT_DOUBLE_EQ(f.value, static_cast<double>(num) / den);
}

TEST(DrillProblems, ProductsAreExact) {
  for (int level = 1; level <= 3; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const ProductProblem p = MakeProductProblem(level);
      SCOPED_TRACE(seed);
      ASSERT_GT(p.p1, 0);
      ASSERT_GT(p.q1, 0);
      ASSERT_GT(p.p2, 0);
      ASSERT_GT(p.q2, 0);
      ASSERT_LE(std::max({p.p1, p.q1, p.p2, p.q2}), 999);  // shown in three places at most
      // Widened before multiplying, so the reference value does not depend on 32-bit arithmetic.
      const int64_t num = int64_t{p.p1} * p.p2, den = int64_t{p.q1} * p.q2;
      ExpectLowest(ProductResult(p), num, den);
    }
  }
}

TEST(DrillProblems, WholeByFractionAlternatesItsTwoKinds) {
  for (int level = 1; level <= 3; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      // Runs through the problem numbers 1..8, so both parities and therefore both kinds are
      // drawn.
      const int number = seed % 8 + 1;
      const WholeByFractionProblem p = MakeWholeByFractionProblem(level, number);
      SCOPED_TRACE(seed);
      ASSERT_GT(std::min({p.a, p.b, p.w}), 0);
      EXPECT_EQ(p.fractionFirst, number % 2 == 1);
      const LongFraction r = WholeByFractionResult(p);
      if (p.fractionFirst) {
        ExpectLowest(r, p.a, int64_t{p.b} * p.w);
      } else {
        ExpectLowest(r, int64_t{p.b} * p.w, p.a);
      }
    }
  }
}

TEST(DrillProblems, SumsOfProperFractionsAndDifferencesNeverNegative) {
  // Set when a sum contains a fraction such as 2/4. The check at the end fails if addends were
  // always reduced, which is meant for differences only.
  bool unreducedAddend = false;
  for (bool addition : {true, false}) {
    for (int level = 1; level <= 3; ++level) {
      for (int seed = 0; seed < kSeeds; ++seed) {
        platform::SeedRandom(seed);
        const SumProblem p = MakeSumProblem(level, seed % 8 + 1, addition);
        SCOPED_TRACE(seed);
        for (const Fraction& f : {p.first, p.second}) {
          ASSERT_GT(f.num, 0);
          ASSERT_LT(f.num, f.den);
          if (!addition) {
            EXPECT_EQ(std::gcd(f.num, f.den), 1);
          }
          if (addition && std::gcd(f.num, f.den) > 1) unreducedAddend = true;
        }
        // Both numerators over the common denominator den: 2/3 and 1/4 give a = 8, b = 3 and den =
        // 12, so the sum is 11/12 and the difference 5/12.
        const int64_t a = int64_t{p.first.num} * p.second.den;
        const int64_t b = int64_t{p.second.num} * p.first.den;
        const int64_t den = int64_t{p.first.den} * p.second.den;
        if (!addition) {
          // Equality is allowed, since two equal fractions are a valid difference.
          EXPECT_GE(a, b);
        }
        const LongFraction r = SumResult(p, addition);
        const auto lowest = Lowest(addition ? a + b : a - b, den);
        EXPECT_EQ(r.num, lowest.first);
        EXPECT_EQ(r.den, lowest.second);
      }
    }
  }
  EXPECT_TRUE(unreducedAddend);
}

TEST(DrillProblems, SumDenominatorPatterns) {
  // Problem 1 may take the first denominator as a multiple of the second (pattern 1, odd),
  // and at level 2 the first denominator 7 is below B/2 + 5 = 7.5, so pattern 3 can give
  // 21 and 28: a comparison in whole numbers (7 < 7) would never.
  bool multipleFirst = false, threeSevenths = false;
  for (int seed = 0; seed < kSeeds * 3; ++seed) {
    platform::SeedRandom(seed);
    // Uses additions because a subtraction reduces its fractions, and the denominators drawn would
    // no longer be visible.
    const SumProblem odd = MakeSumProblem(1, 1, true);
    // Leaves out multiples of 5, since the last pattern also makes the first denominator a
    // multiple for odd numbers, such as 40 over 8.
    if (odd.first.den != odd.second.den && odd.first.den % odd.second.den == 0 &&
        odd.first.den % 5 != 0)
      multipleFirst = true;
    platform::SeedRandom(seed);
    // Reseeded with the same seed, so this draw does not depend on how many random numbers the
    // level 1 problem used.
    const SumProblem level2 = MakeSumProblem(2, 2, true);
    if (level2.first.den == 21 && level2.second.den == 28) threeSevenths = true;
  }
  EXPECT_TRUE(multipleFirst);
  EXPECT_TRUE(threeSevenths);
}

TEST(DrillProblems, MixedNumbersByLevel) {
  const struct {
    int level, lowestWhole, lowestDen;
  } cases[] = {{1, 2, 2}, {2, 2, 11}, {3, 11, 11}};
  // The sets are ordered, so begin and rbegin are the smallest and largest values drawn. Each
  // range has nine values, hence the + 8; both ends must really occur.
  for (const auto& c : cases) {
    std::set<int> wholes, dens;
    for (int seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const int number = seed % 8 + 1;
      const MixedNumberProblem p = MakeMixedNumberProblem(c.level, number);
      wholes.insert(p.whole);
      dens.insert(p.q);
      ASSERT_GE(p.p, 1);
      ASSERT_LT(p.p, p.q);
      EXPECT_EQ(p.toImproper, number % 2 == 1);
      const Fraction improper = ImproperFraction(p);
      EXPECT_EQ(improper.num, p.q * p.whole + p.p);
      EXPECT_EQ(improper.den, p.q);
    }
    EXPECT_EQ(*wholes.begin(), c.lowestWhole);
    EXPECT_EQ(*wholes.rbegin(), c.lowestWhole + 8);
    EXPECT_EQ(*dens.begin(), c.lowestDen);
    EXPECT_EQ(*dens.rbegin(), c.lowestDen + 8);
  }
}

TEST(DrillProblems, EquivalentFractionsAskOneTermOfTheSecond) {
  bool reducing = false, expanding = false, threeDigits = false, denominator = false,
       numerator = false;
  for (int level = 1; level <= 3; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const EquivalentProblem p = MakeEquivalentProblem(level);
      SCOPED_TRACE(seed);
      // Equal in value but different in terms: the answer can never be copied from the shown
      // fraction.
      EXPECT_TRUE(SameValue(p.shown, p.asked));
      EXPECT_FALSE(SameFraction(p.shown, p.asked));
      EXPECT_NE(p.shown.num, p.shown.den);
      (p.shown.den > p.asked.den ? reducing : expanding) = true;
      (p.askDenominator ? denominator : numerator) = true;
      EXPECT_EQ(AskedTerm(p), p.askDenominator ? p.asked.den : p.asked.num);
      if (AskedTerm(p) >= 100) threeDigits = true;
      // The asked term must fit a three-digit answer; the largest possible one is 19 * 19 = 361.
      ASSERT_LE(AskedTerm(p), 999);
    }
  }
  EXPECT_TRUE(reducing && expanding && threeDigits && denominator && numerator);
}

TEST(DrillProblems, ReducingProblemsReduceToTheExpectedFraction) {
  for (int level = 1; level <= 3; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const ReducingProblem p = MakeReducingProblem(level);
      SCOPED_TRACE(seed);
      ASSERT_GT(p.shown.den, 0);
      EXPECT_NE(p.shown.num, p.shown.den);
      // Reduces what the pupil sees, independently of the factor the generator used, and must
      // arrive at the expected terms.
      Fraction lowest = p.shown;
      Reduce(lowest);
      EXPECT_TRUE(SameFraction(lowest, p.expected));
      EXPECT_EQ(std::gcd(p.expected.num, p.expected.den), 1);
      // level factors of at least 2 each
      EXPECT_GE(p.shown.den / p.expected.den, 1 << level);
    }
  }
}

TEST(DrillProblems, DecimalFractionsHaveAPowerOfTenDenominator) {
  std::set<int> levelOneDens;
  for (int level = 1; level <= 3; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      platform::SeedRandom(seed);
      const DecimalProblem p = MakeDecimalProblem(level);
      SCOPED_TRACE(seed);
      ASSERT_GE(p.q, 2);
      ASSERT_GE(p.p, 1);
      EXPECT_NE(p.p, p.q);
      // Dividing out the factors 2 and 5 must leave 1, as another prime factor would not be
      // excluded from giving an endless decimal.
      int rest = p.q;
      while (rest % 2 == 0) rest /= 2;
      while (rest % 5 == 0) rest /= 5;
      EXPECT_EQ(rest, 1);
      // For 3/16, 30000 divides by 16 without remainder, giving 0.1875.
      EXPECT_EQ(int64_t{p.p} * 10000 % p.q, 0);  // at most four decimals
      if (level == 1) levelOneDens.insert(p.q);
    }
  }
  // 1000 and 10000 can only come from the branch with equal exponents, because the ordinary level
  // 1 draw stops at exponent 2 and so at 100.
  for (int q : {100, 1000, 10000}) EXPECT_EQ(levelOneDens.count(q), 1u) << q;
}

}  // namespace
}  // namespace fractions
