/*
 * Fills the problem lists by drawing a candidate, comparing it with those already taken and
 * drawing again on a repeat, so a list loop ends only because its level offers more different
 * candidates than the list needs. LevelIndex turns the level into 0..2 for the tables and
 * formulas. The draws share one generator, so adding, dropping or reordering a Random call changes
 * the problems that a given seed yields.
 */
#include "divisors/training_problems.h"

#include <algorithm>
#include <cmath>

#include "fractions/number_theory.h"
#include "platform/random.h"

namespace divisors {
namespace {

// A level outside 1..3 counts as the nearest one.
int LevelIndex(int level) {
  return std::clamp(level, 1, 3) - 1;
}

bool SamePair(const NumberPair& p, int a, int b) {
  return (p.a == a && p.b == b) || (p.a == b && p.b == a);
}

// Repeated entries weight the draw: among the 13 places 11 stands three times and 15 twice.
constexpr int kTestFactors[] = {15, 22, 30, 5, 11, 10, 11, 6, 18, 15, 9, 11, 12};
constexpr int kTestRanges[] = {100, 10000, 70000000};

constexpr int kDivisorSetBases[] = {12, 16, 18, 20, 24, 28, 30, 32, 36, 40, 42, 44, 45,
                                    48, 50, 52, 54, 56, 60, 63, 64, 66, 68, 70, 72, 75,
                                    76, 78, 80, 81, 84, 88, 90, 92, 96, 98, 99, 100};

}  // namespace

std::vector<MultiplesProblem> DrawMultiplesProblems(int level) {
  constexpr int kBaseOffsets[] = {2, 2, 11};
  constexpr int kMultiplierOffsets[] = {2, 11, 11};
  const int i = LevelIndex(level);
  std::vector<MultiplesProblem> problems;
  while (static_cast<int>(problems.size()) < kMultiplesProblems) {
    const int n = platform::Random(10) + kBaseOffsets[i];
    const int g = platform::Random(10) + kMultiplierOffsets[i];
    int x = n * g;
    // Half of the outcomes leave x a multiple of n. A shift can still land on one, as 10 - 2 does
    // for n = 2, so whether x is a multiple must be worked out from x and not from the case taken.
    switch (platform::Random(8)) {
      case 0:
        x -= 2;
        break;
      case 1:
        x += 2;
        break;
      case 2:
        x += n / 2;
        break;
      case 3:
        x -= n / 2;
        break;
      default:
        break;
    }
    // The claim is not compared: the same n and x with the opposite claim would be a repeat too.
    const bool drawnBefore =
        std::any_of(problems.begin(), problems.end(),
                    [&](const MultiplesProblem& p) { return p.n == n && p.x == x; });
    if (drawnBefore) continue;
    problems.push_back({n, x, !(platform::Random(10) > 4)});
  }
  return problems;
}

double MultiplesAllowance(int level) {
  constexpr double kAllowances[] = {5.0, 7.0, 9.0};
  return kAllowances[LevelIndex(level)];
}

std::vector<NumberPair> DrawLcmProblems(int level) {
  const int l = LevelIndex(level) + 1;
  // Gives 2, 5 and 10, so a starts in 2..11, 5..14 or 10..19.
  const int base = l * l + 1;
  std::vector<NumberPair> problems;
  for (int number = 1; number <= kLcmProblems;) {
    int a = platform::Random(10) + base;
    int b = 0;
    const int kind = platform::Random(4);
    switch (kind) {
      case 0:
        do {
          b = platform::Random(10) + base;
        } while (b == a);
        break;
      case 1:
        // One number is a multiple of the other, and the larger comes first at odd positions. A
        // rejected pair does not advance number, so its replacement keeps the same side.
        if (number % 2 == 1) {
          b = a;
          a = (platform::Random(9) + base) * b;
        } else {
          b = (platform::Random(9) + base) * a;
        }
        break;
      case 2:
        a = (platform::Random(l + 5) + base) * a;
        // A multiple of 3 gets a partner that does not contain it: 12 goes with 16, LCM 48.
        // Dividing first is exact here. Otherwise b is 2 to 4 times a.
        b = a % 3 != 0 ? (platform::Random(3) + 2) * a : a / 3 * 4;
        break;
      default:
        if (2 * a >= base + 10) {
          b = 2 * a;
        } else {
          const int m = (platform::Random(3) + 1) / 2;  // half of 0..2, a half going up
          b = (m + 1) * a * 2;
        }
        // Comes last because b is built from the old a: 7 gives 21 and 14 with LCM 42.
        a = 3 * a;
        break;
    }
    // The LCM grows tenfold too. The largest of these two kinds, 19 * 18 = 342 at level 3, becomes
    // 3420 and keeps to four digits.
    if (kind <= 1 && platform::Random(16) < 3) {
      a *= 10;
      b *= 10;
    }
    const bool drawnBefore = std::any_of(problems.begin(), problems.end(),
                                         [&](const NumberPair& p) { return SamePair(p, a, b); });
    if (drawnBefore) continue;
    problems.push_back({a, b});
    ++number;
  }
  return problems;
}

double LcmAllowance(int level) {
  constexpr double kAllowances[] = {9.0, 12.0, 15.0};
  return kAllowances[LevelIndex(level)];
}

std::vector<GcdProblem> DrawGcdProblems(int level) {
  const int l = LevelIndex(level) + 1;
  std::vector<GcdProblem> problems;
  while (static_cast<int>(problems.size()) < kGcdProblems) {
    const int g = platform::Random(10 * l) + 1;
    // A large g gets smaller factors, which holds the products down: at level 3 g = 30 takes
    // 4..13, at most 390, and g = 14 takes 11..20, at most 280.
    const int base = g >= 15 ? l + 1 : 5 * l - 4;
    const int a = platform::Random(10) + base;
    int b = 0;
    // Only coprime factors leave g as the greatest common divisor: 4 and 6 with g = 5 would give
    // 20 and 30, whose GCD is 10.
    do {
      b = platform::Random(10) + base;
    } while (fractions::GcdLong(a, b) != 1);
    const int first = a * g, second = b * g;
    const bool drawnBefore =
        std::any_of(problems.begin(), problems.end(), [&](const GcdProblem& p) {
          return SamePair({p.a, p.b}, first, second);
        });
    if (!drawnBefore) problems.push_back({first, second, g});
  }
  return problems;
}

double GcdAllowance(int level) {
  return 5.0 * (LevelIndex(level) + 1);
}

int32_t DrawTestNumber(int level) {
  const int factor = kTestFactors[platform::Random(std::size(kTestFactors))];
  const double range = kTestRanges[LevelIndex(level)];
  // The largest product, 30 * 70000005 = 2100000150, still fits int32_t, whose limit is
  // 2147483647. A larger factor or range could overflow.
  return factor * (static_cast<int32_t>(std::trunc(range * platform::RandomReal())) + 6);
}

double DivisibilityRuleAllowance(int level) {
  constexpr double kAllowances[] = {3.0, 4.0, 5.0};
  return kAllowances[LevelIndex(level)];
}

std::vector<int32_t> DrawDivisorSetNumbers(int level) {
  std::vector<int32_t> numbers;
  while (static_cast<int>(numbers.size()) < kDivisorSetProblems) {
    const int i = LevelIndex(level);
    const int factor = i == 0 ? 1 : i == 1 ? platform::Random(2) + 2 : 6;
    const int32_t n = kDivisorSetBases[platform::Random(std::size(kDivisorSetBases))] * factor;
    // The products are compared, not the bases, since 36 * 2 and 24 * 3 are both 72.
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  return numbers;
}

double DivisorSetAllowance(int level) {
  constexpr double kAllowances[] = {5.0, 8.0, 12.0};
  return kAllowances[LevelIndex(level)];
}

}  // namespace divisors
