// Powers of whole numbers within 32-bit signed numbers, and the problems of the power
// training.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace powers {

// The largest 32-bit signed number; every power table and calculator stays at or below it.
constexpr int32_t kLargestValue = 2147483647;

// base^exponent when it is at most kLargestValue (base >= 0, exponent >= 0); formed in 64
// bits step by step, so nothing is computed past the limit.
std::optional<int32_t> CheckedPower(int32_t base, int exponent);
// first * second when it is at most kLargestValue (both >= 0).
std::optional<int32_t> CheckedProduct(int32_t first, int32_t second);

// base^1, base^2, ... as long as they stay at or below kLargestValue (base 2..9).
std::vector<int32_t> PowersOfBase(int base);
// The largest n with n^exponent at most kLargestValue (exponent 2..9).
int32_t LargestBaseForExponent(int exponent);

// One problem of the power training: the value, the exponent or the base is asked.
enum class PowerAsked { kValue = 0, kExponent = 1, kBase = 2 };

struct PowerProblem {
  int base = 0;
  int exponent = 0;
  PowerAsked asked = PowerAsked::kValue;

  int Value() const;
  int ExpectedAnswer() const;
};

// Draws a problem with platform::Random: base 2 with exponent 2..10, base 3..5 with
// exponent 2..5, or base 6..20 squared; the kind asked is drawn on its own.
PowerProblem DrawPowerProblem();

}  // namespace powers
