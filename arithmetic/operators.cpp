/*
 * Maps operator codes to screen text and whole-number arithmetic, and works out bounds for
 * operands and divisors.
 */
#include "arithmetic/operators.h"

#include <algorithm>

namespace arithmetic {

const char* OperatorText(int op) {
  switch (op) {
    case kPlus:
      return " + ";
    case kMinus:
      return " - ";
    case kTimes:
      return " * ";
    default:
      return " : ";
  }
}

int Apply(int first, int op, int second) {
  switch (op) {
    case kPlus:
      return first + second;
    case kMinus:
      return first - second;
    case kTimes:
      return first * second;
    default:
      return second == 0 ? 0 : first / second;
  }
}

int HighestMaxMal(int maxPlus) {
  return std::min(maxPlus / 2, 25);
}

// Counts down, so the first hit is the largest: n = 12, bound = 12 skips 11 to 5 and returns 4, as
// 3 * 3 < 12.
int LargestSmallDivisor(int n, int bound) {
  // i < sqrt(n) + 1 is (i - 1)^2 < n.
  for (int i = bound - 1; i > 1; --i)
    if ((i - 1) * (i - 1) < n && n % i == 0) return i;
  return 1;
}

}  // namespace arithmetic
