/*
 * Checks the exact answers of unit conversions and the rules by which problems are drawn. Fixed
 * problems cover the arithmetic and the width of the answer field; long seeded runs then test
 * every drawn problem against the limits of its level and check that the largest amounts do occur.
 * The last test looks at raw candidates, to show that the redrawing has something to reject.
 */
#include "quantities/unit_conversion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/random.h"

namespace quantities {
namespace {

// A problem from (unit, amount) pairs and a target unit.
ConversionProblem Problem(int firstUnit, int firstAmount, int secondUnit, int secondAmount,
                          int target) {
  // Amounts not set here stay 0, which means absent. The two units must differ, or the second
  // amount would replace the first.
  ConversionProblem problem;
  problem.amounts[firstUnit] = firstAmount;
  problem.amounts[secondUnit] = secondAmount;
  problem.target = target;
  return problem;
}

// These enumerators are the 1-based unit numbers of the tables, so their order has to follow the
// table entries from the smallest unit upwards.
enum Weight { kMg = 1, kG, kKg, kT };
enum Length { kMm = 1, kCm, kDm, kM, kKm };
enum Area { kMm2 = 1, kCm2, kDm2, kM2, kAr, kHa, kKm2 };
enum Volume { kMm3 = 1, kCm3, kDm3, kM3 };

TEST(ExpectedConversionText, AddsTheAmountsExactlyInTheTargetUnit) {
  const struct {
    const UnitSystem* system;
    ConversionProblem problem;
    const char* expected;
  } cases[] = {
      {&kWeights, Problem(kKg, 3, kG, 250, kG), "3250"},
      {&kWeights, Problem(kKg, 3, kG, 250, kKg), "3.25"},
      {&kWeights, Problem(kKg, 3, kG, 250, kT), "0.00325"},
      {&kWeights, Problem(kG, 250, kMg, 5, kMg), "250005"},
      {&kWeights, Problem(kG, 250, kMg, 5, kT), "0.000250005"},
      // A second amount beyond its unit's range carries over.
      {&kWeights, Problem(kKg, 3, kG, 10000, kKg), "13"},
      {&kLengths, Problem(kKm, 5, kM, 10000, kKm), "15"},
      {&kLengths, Problem(kM, 7, kDm, 25, kCm), "950"},
      {&kLengths, Problem(kCm, 4, kMm, 3, kKm), "0.000043"},
      {&kAreas, Problem(kM2, 5, kCm2, 9999, kM2), "5.9999"},
      {&kAreas, Problem(kDm2, 1, kCm2, 9999, kDm2), "100.99"},
      {&kAreas, Problem(kHa, 2, kAr, 50, kKm2), "0.025"},
      {&kVolumes, Problem(kM3, 2, kDm3, 5, kCm3), "2005000"},
      {&kVolumes, Problem(kCm3, 12, kMm3, 999, kDm3), "0.012999"},
      // The largest amounts the levels draw.
      {&kWeights, Problem(kT, 1000, kKg, 10000, kMg), "1010000000000"},
      {&kWeights, Problem(kT, 1000, kMg, 1, kKg), "1000000.000001"},
      {&kLengths, Problem(kKm, 100, kM, 10000, kMm), "110000000"},
      {&kAreas, Problem(kKm2, 100, kHa, 9999, kMm2), "199990000000000"},
      {&kAreas, Problem(kM2, 100, kMm2, 9999, kKm2), "0.000100009999"},
      {&kVolumes, Problem(kM3, 1000, kDm3, 9999, kMm3), "1009999000000"},
      {&kVolumes, Problem(kM3, 1000, kMm3, 1, kM3), "1000.000000001"},
  };
  // For example, 7 m 25 dm are 7000 + 2500 = 9500 mm, and one decimal place for centimetres makes
  // this 950.
  for (const auto& c : cases) {
    EXPECT_EQ(ExpectedConversionText(*c.system, c.problem), c.expected) << c.expected;
  }
}

TEST(FitsAnswerField, OnlyAnswersThatCanBeTyped) {
  // 1000 t 1 mg in kg has 14 characters: one more than the weights field takes.
  EXPECT_FALSE(FitsAnswerField(kWeights, Problem(kT, 1000, kMg, 1, kKg), 3));
  // One tonne less saves a digit: 999000.000001 has exactly the 13 characters allowed.
  EXPECT_TRUE(FitsAnswerField(kWeights, Problem(kT, 999, kMg, 1, kKg), 3));
  // 1000.000000001 has 4 + 1 + 9 = 14 characters, as the point counts too, and the volumes field
  // takes 13.
  EXPECT_FALSE(FitsAnswerField(kVolumes, Problem(kM3, 1000, kMm3, 1, kM3), 3));
  // The areas field grows with the level: 15 characters at level 3.
  EXPECT_TRUE(FitsAnswerField(kAreas, Problem(kKm2, 100, kHa, 9999, kMm2), 3));
  // The same 15 digits against the 12 + 2 = 14 characters of level 2.
  EXPECT_FALSE(FitsAnswerField(kAreas, Problem(kKm2, 100, kHa, 9999, kMm2), 2));
}

// What every drawn problem must satisfy, by system and level.
void ExpectWithinTheRules(const UnitSystem& system, int level, const ConversionProblem& p,
                          int firstMax, int secondMax) {
  std::set<int> units;
  for (int unit = 1; unit <= kMaxUnits; ++unit)
    if (p.amounts[unit] != 0) units.insert(unit);
  // Must hold before the set is read below. The set is sorted, so its smallest entry is the second
  // unit and its largest the first.
  ASSERT_EQ(units.size(), 2u);
  const int second = *units.begin(), first = *units.rbegin();
  EXPECT_GE(first, 2);
  EXPECT_LE(first, system.unitCount);
  // The second unit lies at most level steps below the first, but not below unit 1.
  EXPECT_GE(second, std::max(1, first - level));
  EXPECT_GE(p.amounts[first], 1);
  EXPECT_LE(p.amounts[first], firstMax);
  EXPECT_GE(p.amounts[second], 1);
  EXPECT_LE(p.amounts[second], secondMax);
  EXPECT_GE(p.target, 1);
  EXPECT_LE(p.target, system.unitCount);
  if (level < 3) {
    EXPECT_LE(p.target, first);
  }
  // From first unit 4, level 1 allows only 3 as the second unit and 3 or 2 as the target. From
  // first unit 2, both are 1.
  if (level == 1) {
    EXPECT_EQ(second, first - 1);
    EXPECT_LE(p.target, second);
    EXPECT_GE(p.target, std::max(1, second - 1));
    // Into the smaller units: a whole number.
    EXPECT_EQ(ExpectedConversionText(system, p).find('.'), std::string::npos);
  }
  EXPECT_TRUE(FitsAnswerField(system, p, level));
}

TEST(DrawConversionProblem, StaysWithinTheLevelRules) {
  // The maxima follow from the unit tables. Lengths at level 3 draw up to 10^3, ten times that in
  // metres, so 10000; areas at level 1 draw up to 10^2 - 1 = 99.
  const struct {
    const UnitSystem* system;
    int level;
    int firstMax, secondMax;  // largest amounts of the first and second unit
  } cases[] = {
      {&kWeights, 1, 1000, 10000}, {&kWeights, 3, 1000, 10000}, {&kLengths, 1, 100, 100},
      {&kLengths, 3, 100, 10000},  {&kAreas, 1, 100, 99},       {&kAreas, 2, 100, 999},
      {&kAreas, 3, 100, 9999},     {&kVolumes, 2, 1000, 9999},  {&kVolumes, 3, 1000, 9999},
  };
  platform::SeedRandom(11);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "units " << c.system->unitCount << ", level " << c.level);
    std::set<int> targets;
    int largestFirst = 0;
    for (int i = 0; i < 200000; ++i) {
      const ConversionProblem p = DrawConversionProblem(*c.system, c.level);
      ExpectWithinTheRules(*c.system, c.level, p, c.firstMax, c.secondMax);
      // An ASSERT in the helper leaves only the helper. Without this return a broken rule would be
      // reported again for draw after draw, and the search below could run past the array when no
      // amount is set.
      if (testing::Test::HasFailure()) return;
      targets.insert(p.target);
      int first = kMaxUnits;
      while (p.amounts[first] == 0) --first;
      largestFirst = std::max(largestFirst, p.amounts[first]);
    }
    // The limits checked for each draw would also pass if the amounts stayed too small; this shows
    // that the top value is drawn.
    EXPECT_EQ(largestFirst, c.firstMax);  // the range is reached
    // Only level 3 draws the target from all units, so each unit must turn up as a target.
    if (c.level == 3) {
      EXPECT_EQ(static_cast<int>(targets.size()), c.system->unitCount);
    }
  }
}

TEST(DrawConversionProblem, LengthsInMetresReachTenTimesTheRange) {
  platform::SeedRandom(3);
  int largestMetres = 0, largestOther = 0;
  for (int i = 0; i < 100000; ++i) {
    const ConversionProblem p = DrawConversionProblem(kLengths, 2);
    // With kilometres present, metres are the smaller and therefore second unit, the one whose
    // range is enlarged. Metres drawn as the first unit keep the normal range and are not counted.
    if (p.amounts[kKm] != 0) largestMetres = std::max(largestMetres, p.amounts[kM]);
    // With metres as the first unit, level 2 puts the second amount in decimetres or centimetres,
    // where the range is not enlarged.
    if (p.amounts[kM] != 0) largestOther = std::max({largestOther, p.amounts[kDm], p.amounts[kCm]});
  }
  EXPECT_EQ(largestMetres, 1000);  // 1..10^m with m up to 2, ten times
  EXPECT_EQ(largestOther, 100);
}

TEST(DrawConversionProblem, DrawsAgainWhenTheAnswerWouldNotFitItsField) {
  // Rare at level 3: a candidate such as 1000 t 1 mg in kg.
  platform::SeedRandom(1);
  int unfit = 0;
  for (int i = 0; i < 300000; ++i) {
    // Takes the candidate before any redrawing, since DrawConversionProblem would hide the ones
    // that do not fit.
    const ConversionProblem p = DrawConversionCandidate(kWeights, 3);
    if (!FitsAnswerField(kWeights, p, 3)) {
      ++unfit;
      // 1000 t is needed to pass 13 characters: with 999 t, the longest answers in kg or t have
      // exactly 13.
      EXPECT_EQ(p.amounts[kT], 1000);
      EXPECT_GT(ExpectedConversionText(kWeights, p).size(), 13u);
    }
  }
  // Without a candidate that fails to fit, the two checks in the loop would never have run.
  EXPECT_GT(unfit, 0);
  // The series draws only problems that fit (checked in StaysWithinTheLevelRules).
}

}  // namespace
}  // namespace quantities
