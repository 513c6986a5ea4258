// Quantities given in two units, to be converted into a third: the unit systems as data,
// the drawing of problems and their exact expected answers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quantities {

constexpr int kMaxUnits = 7;
constexpr int kConversionProblems = 16;

// A number that grows with the level 1..3: base + perLevel * level.
struct ByLevel {
  int base = 0;
  int perLevel = 0;
  int At(int level) const { return base + perLevel * level; }
};

// An amount 1..10^m (or 1..10^m - 1), with m = 1 + Random(exponentChoices).
struct AmountRange {
  ByLevel exponentChoices;
  bool belowPower = false;  // 10^m itself is left out
  int tenfoldUnit = 0;      // in this unit the range is ten times as large (0: none)
};

struct UnitSystem {
  int unitCount = 0;
  // Shown after an amount, units from the smallest (index 0 = unit 1) upwards.
  std::array<const char*, kMaxUnits> unitTexts{};
  // Unit u holds 10^factorDigits[u - 1] of unit u - 1 (index 0 unused): the digits of one
  // unit's group when all amounts are written side by side.
  std::array<int, kMaxUnits> factorDigits{};
  // The first unit is Random(firstUnitChoices), a value below 2 replaced by
  // 3 + Random(firstUnitFallbackChoices).
  int firstUnitChoices = 0;
  int firstUnitFallbackChoices = 0;
  AmountRange firstAmount;
  AmountRange secondAmount;
  // Target unit at level 2: first unit - Random(choices).
  int levelTwoTargetChoices = 0;
  // Characters an answer may have: the width of its field.
  ByLevel answerWidth;
};

extern const UnitSystem kWeights;
extern const UnitSystem kLengths;
extern const UnitSystem kAreas;
extern const UnitSystem kVolumes;

// One amount per unit (index u for unit u, 0 = absent; two of them are non-zero) and
// the unit to convert into.
struct ConversionProblem {
  std::array<int, kMaxUnits + 1> amounts{};
  int target = 1;
};

// Decimal places of one unit counted in the smallest unit: 10^UnitDigits(u) of unit 1
// make one unit u.
int UnitDigits(const UnitSystem& system, int unit);

// All amounts of the problem added up in the smallest unit.
int64_t TotalInSmallestUnit(const UnitSystem& system, const ConversionProblem& problem);

// The exact, normalised decimal text of the problem's quantity in its target unit
// (3 kg 250 g into t: 0.00325).
std::string ExpectedConversionText(const UnitSystem& system, const ConversionProblem& problem);

// Whether the expected text fits into the answer field of the level, so that it can be
// typed at all.
bool FitsAnswerField(const UnitSystem& system, const ConversionProblem& problem, int level);

// One problem as the level's rules draw it with platform::Random.
ConversionProblem DrawConversionCandidate(const UnitSystem& system, int level);
// A problem whose answer can be typed: candidates are drawn until one fits its field.
ConversionProblem DrawConversionProblem(const UnitSystem& system, int level);

// Seconds granted per problem at level 1..3.
double ConversionAllowance(int level);

}  // namespace quantities
