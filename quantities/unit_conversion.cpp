/*
 * Draws conversion problems from the rules in four unit tables and works out their exact answers.
 * A candidate gets a first unit, a smaller second unit and a target, and is drawn again until its
 * answer fits the input field. Answers come from whole numbers: the amounts are added up in the
 * smallest unit, and the decimal point is then placed for the target, so no floating-point
 * rounding enters.
 */
#include "quantities/unit_conversion.h"

#include "platform/random.h"
#include "quantities/decimal_text.h"

namespace quantities {

const UnitSystem kWeights = {
    4,                           // units
    {" mg", " g", " kg", " t"},  //
    {0, 3, 3, 3},                // factor 1000 between neighbours
    5,                           // first unit Random(5), below 2: 3 + Random(2)
    2,                           //
    {{3, 0}},                    // first amount 1..10^m, m = 1 + Random(3)
    {{4, 0}},                    // second amount 1..10^m, m = 1 + Random(4)
    3,                           // level-2 target: first unit - Random(3)
    {13, 0},                     // answer field width
};

const UnitSystem kLengths = {
    5,
    {" mm", " cm", " dm", " m", " km"},
    {0, 1, 1, 1, 3},
    6,
    3,
    {{2, 0}},
    {{0, 1}, false, 4},  // m = 1 + Random(level); in metres ten times the range
    4,
    {12, 0},
};

// At level 3 the second amount reaches 9999 and the field takes 15 characters, just enough for 100
// km2 9999 ha in mm2.
const UnitSystem kAreas = {
    7,
    {" mm2", " cm2", " dm2", " m2", " a", " ha", " km2"},
    {0, 2, 2, 2, 2, 2, 2},
    8,
    5,
    {{2, 0}},
    {{1, 1}, true},  // m = 1 + Random(level + 1), 1..10^m - 1
    5,
    {12, 1},  // level + 12
};

const UnitSystem kVolumes = {
    4,
    {" mm3", " cm3", " dm3", " m3"},
    {0, 3, 3, 3},
    5,
    2,
    {{3, 0}},
    {{4, 0}, true},  // 1..10^m - 1
    3,
    {13, 0},
};

namespace {

int PowerOfTen(int exponent) {
  int power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// The result is at least 1, because 0 in a problem marks an absent unit. With belowPower and m = 4
// it is Random(9999) + 1, so 1..9999.
int DrawAmount(const AmountRange& range, int level, int unit) {
  int power = PowerOfTen(1 + platform::Random(range.exponentChoices.At(level)));
  if (unit == range.tenfoldUnit) power *= 10;
  return platform::Random(range.belowPower ? power - 1 : power) + 1;
}

// Levels 1 and 2 can give a number below 1, for instance 2 - 2 + 0 = 0 at level 1; the caller
// raises it to unit 1.
int DrawTarget(const UnitSystem& system, int level, int firstUnit) {
  switch (level) {
    case 1:
      return firstUnit - 2 + platform::Random(2);
    case 2:
      return firstUnit - platform::Random(system.levelTwoTargetChoices);
    default:
      return 1 + platform::Random(system.unitCount);
  }
}

}  // namespace

// Adds up the factors from unit 2 upwards, so unit 1 has 0 digits and a tonne 3 + 3 + 3 = 9.
int UnitDigits(const UnitSystem& system, int unit) {
  int digits = 0;
  for (int u = 2; u <= unit; ++u) digits += system.factorDigits[u - 1];
  return digits;
}

int64_t TotalInSmallestUnit(const UnitSystem& system, const ConversionProblem& problem) {
  int64_t total = 0;
  for (int unit = 1; unit <= system.unitCount; ++unit) {
    // 64 bits are needed: the largest area total has 15 digits.
    int64_t scale = 1;
    for (int i = 0; i < UnitDigits(system, unit); ++i) scale *= 10;
    total += problem.amounts[unit] * scale;
  }
  return total;
}

std::string ExpectedConversionText(const UnitSystem& system, const ConversionProblem& problem) {
  // 3 kg 250 g are 3250000 mg; with 9 decimal places for tonnes this reads 0.00325.
  return ScaledDecimalText(TotalInSmallestUnit(system, problem),
                           UnitDigits(system, problem.target));
}

bool FitsAnswerField(const UnitSystem& system, const ConversionProblem& problem, int level) {
  return static_cast<int>(ExpectedConversionText(system, problem).size()) <=
         system.answerWidth.At(level);
}

ConversionProblem DrawConversionCandidate(const UnitSystem& system, int level) {
  ConversionProblem problem;
  int first = platform::Random(system.firstUnitChoices);
  // Keeps the first unit at 2 or above, so that a smaller unit is left for the second amount.
  if (first < 2) first = 3 + platform::Random(system.firstUnitFallbackChoices);
  problem.amounts[first] = DrawAmount(system.firstAmount, level, first);
  int second = first - 1 - platform::Random(level);
  // Still below the first unit, so the second amount cannot overwrite the first.
  if (second < 1) second = 1;
  problem.amounts[second] = DrawAmount(system.secondAmount, level, second);
  problem.target = DrawTarget(system, level, first);
  if (problem.target < 1) problem.target = 1;
  return problem;
}

ConversionProblem DrawConversionProblem(const UnitSystem& system, int level) {
  for (;;) {
    ConversionProblem problem = DrawConversionCandidate(system, level);
    if (FitsAnswerField(system, problem, level)) return problem;
  }
}

double ConversionAllowance(int level) {
  constexpr double kAllowances[] = {15.0, 18.0, 20.0};
  // The level indexes the table directly and has to be 1..3.
  return kAllowances[level - 1];
}

}  // namespace quantities
