/*
 * Does power arithmetic that stays within the limit and draws training problems from it.
 * CheckedPower and CheckedProduct report a result past the limit as an empty optional, and the two
 * table functions use that empty result as their stop signal. A problem stores only base, exponent
 * and the part asked; its value is worked out on demand.
 */
#include "powers/power_math.h"

#include "platform/random.h"

namespace powers {

std::optional<int32_t> CheckedPower(int32_t base, int exponent) {
  int64_t power = 1;
  for (int i = 0; i < exponent; ++i) {
    power *= base;
    if (power > kLargestValue) return std::nullopt;
  }
  return static_cast<int32_t>(power);
}

std::optional<int32_t> CheckedProduct(int32_t first, int32_t second) {
  const int64_t product = static_cast<int64_t>(first) * second;
  if (product > kLargestValue) return std::nullopt;
  return static_cast<int32_t>(product);
}

// The empty product ends the loop, so base must be at least 2: powers of 0 or 1 never pass the
// limit.
std::vector<int32_t> PowersOfBase(int base) {
  std::vector<int32_t> powers;
  int32_t power = 1;
  while (std::optional<int32_t> next = CheckedProduct(power, base)) {
    power = *next;
    powers.push_back(power);
  }
  return powers;
}

int32_t LargestBaseForExponent(int exponent) {
  int32_t n = 1;
  while (CheckedPower(n + 1, exponent)) ++n;
  return n;
}

int PowerProblem::Value() const {
  return *CheckedPower(base, exponent);
}

int PowerProblem::ExpectedAnswer() const {
  switch (asked) {
    case PowerAsked::kExponent:
      return exponent;
    case PowerAsked::kBase:
      return base;
    case PowerAsked::kValue:
      break;
  }
  return Value();
}

PowerProblem DrawPowerProblem() {
  PowerProblem problem;
  const int r = platform::Random(28);
  if (r <= 4) {
    problem.base = 2;
    problem.exponent = 2 + platform::Random(9);
  } else if (r <= 12) {
    // r 5..7 gives base 3, 8..10 gives 4, and 11 and 12 give 5, so 5 comes up less often.
    problem.base = (r + 4) / 3;
    problem.exponent = 2 + platform::Random(4);
  } else {
    problem.base = r - 7;
    problem.exponent = 2;
  }
  problem.asked = static_cast<PowerAsked>(platform::Random(6) / 2);
  return problem;
}

}  // namespace powers
