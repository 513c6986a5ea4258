/*
 * Converts between numbers and digit lists: DivisionSteps() yields digits from the lowest up,
 * ValueOfDigits() builds a number from the highest down, and the other conversions combine the
 * two. The base must be at least 2, since dividing by 1 would never reach 0.
 */
#include "powers/base_conversion.h"

#include <algorithm>

namespace powers {

std::vector<int> DigitsInBase(int32_t value, int base) {
  std::vector<int> digits;
  for (const DivisionStep& step : DivisionSteps(value, base)) digits.push_back(step.remainder);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

int64_t ValueOfDigits(const std::vector<int>& digits, int base) {
  int64_t value = 0;
  for (int digit : digits) value = value * base + digit;
  return value;
}

std::vector<int> DecimalDigits(int32_t number) {
  return DigitsInBase(number, 10);
}

bool IsNumeralOfBase(int32_t number, int base) {
  if (number <= 0) return false;
  for (int digit : DecimalDigits(number))
    if (digit >= base) return false;
  return true;
}

int64_t NumeralInBase(int32_t value, int base) {
  return ValueOfDigits(DigitsInBase(value, base), 10);
}

std::vector<DivisionStep> DivisionSteps(int32_t value, int base) {
  std::vector<DivisionStep> steps;
  // The body runs once even for 0, which gives the single digit 0. 6 in base 2 leaves remainders
  // 0, 1, 1, reversed to 110.
  do {
    steps.push_back({value, value / base, static_cast<int>(value % base)});
    value /= base;
  } while (value > 0);
  return steps;
}

std::vector<PlaceValueTerm> PlaceValueTerms(const std::vector<int>& digits, int base) {
  std::vector<PlaceValueTerm> terms;
  const int count = static_cast<int>(digits.size());
  for (int i = 0; i < count; ++i) {
    if (digits[i] == 0) continue;
    // The digits 1, 0, 1 in base 2 give the terms 1 * 4 and 1 * 1, with exponents 2 and 0.
    const int exponent = count - 1 - i;
    int64_t placeValue = 1;
    for (int e = 0; e < exponent; ++e) placeValue *= base;
    terms.push_back({digits[i], exponent, digits[i] * placeValue});
  }
  return terms;
}

DecimalEntryLimit DecimalToBaseLimit(int base) {
  // One entry for each base from 2 to 8. The bounds are powers of the base, such as 512 = 2^9, so
  // a number below it has at most nine binary digits.
  constexpr DecimalEntryLimit kLimits[] = {
      {3, 512}, {5, 19683}, {6, 262144}, {7, 1953125}, {6, 279936}, {6, 823543}, {6, 262144},
  };
  return kLimits[base - kLowestBase];
}

int SmallestTrainingDigits(int base) {
  // The fewest digits giving at least 16 numbers 1 .. base^n - 1.
  int digits = 1;
  int64_t numbers = base - 1;
  while (numbers < 16) {
    ++digits;
    // Turns base^n - 1 into base^(n+1) - 1. Base 2 passes 1, 3, 7, 15 and stops at 31 with 5
    // digits; base 8 stops at 63 with 2.
    numbers = numbers * base + base - 1;
  }
  return digits;
}

int LargestTrainingDigits(int base) {
  return base <= 5 ? 10 - base : 4;
}

}  // namespace powers
