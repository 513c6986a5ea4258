// Place-value systems with bases 2 to 8: digits by division, values by place values, and
// the limits of the demonstrations and the training.
#pragma once

#include <cstdint>
#include <vector>

namespace powers {

constexpr int kLowestBase = 2;
constexpr int kHighestBase = 8;

// The digits of value (> 0) in base, most significant first.
std::vector<int> DigitsInBase(int32_t value, int base);
// The value of digits (most significant first) in base.
int64_t ValueOfDigits(const std::vector<int>& digits, int base);
// The decimal digits of a typed whole number (> 0), most significant first.
std::vector<int> DecimalDigits(int32_t number);
// True when every decimal digit of number (> 0) is below base: the number reads as
// digits of that base.
bool IsNumeralOfBase(int32_t number, int base);
// The number whose decimal digits are value's digits in base (5 in base 2 gives 101).
int64_t NumeralInBase(int32_t value, int base);

// One row of the division table: value = quotient * base + remainder.
struct DivisionStep {
  int32_t value = 0;
  int32_t quotient = 0;
  int remainder = 0;
};
// Division by base until the quotient is 0; the remainders are the digits, least
// significant first.
std::vector<DivisionStep> DivisionSteps(int32_t value, int base);

// One term digit * base^exponent of a place-value sum.
struct PlaceValueTerm {
  int digit = 0;
  int exponent = 0;
  int64_t value = 0;
};
// The terms of the nonzero digits (most significant first), zero digits skipped.
std::vector<PlaceValueTerm> PlaceValueTerms(const std::vector<int>& digits, int base);

// The decimal-to-base demonstration: the width of the decimal field, and the bound the
// number must stay below.
struct DecimalEntryLimit {
  int digits = 0;
  int32_t below = 0;
};
DecimalEntryLimit DecimalToBaseLimit(int base);

// Digit counts the base training offers: enough for 16 different numbers, at most 10 - base
// (base 2..5) or 4 (base 6..8).
int SmallestTrainingDigits(int base);
int LargestTrainingDigits(int base);

}  // namespace powers
