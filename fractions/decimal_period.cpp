/*
 * Computes the decimal period of 1/n by long division and finds the primes whose period is n - 1.
 */
#include "fractions/decimal_period.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fractions/number_theory.h"

namespace fractions {

bool IsPurelyPeriodic(int32_t n) {
  return n % 2 != 0 && n % 5 != 0;
}

std::string PeriodDigits(int32_t n) {
  std::string digits;
  int32_t r = 1;
  // Ends when remainder 1 returns. With a factor 2 or 5 in n, or for n = 1, it never does.
  do {
    r = 10 * (r % n);
    digits.push_back(static_cast<char>('0' + r / n));
  } while (r % n != 1);
  return digits;
}

int32_t ReciprocalPeriod(int32_t n) {
  int32_t length = 0;
  int32_t r = 1;
  do {
    r = 10 * r % n;
    ++length;
  } while (r != 1);
  return length;
}

bool IsPrime(int32_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  // Comparing d with n / d avoids a square that could overflow.
  for (int32_t d = 3; d <= n / d; d += 2)
    if (n % d == 0) return false;
  return true;
}

bool IsFullPeriodPrime(int32_t n) {
  // The test for factors 2 and 5 must precede ReciprocalPeriod, which would otherwise not end.
  return n > 5 && IsPurelyPeriodic(n) && IsPrime(n) && ReciprocalPeriod(n) == n - 1;
}

std::vector<int32_t> FullPeriodPrimes(int32_t lower, int32_t upper) {
  std::vector<int32_t> found;
  // Setting the lowest bit makes an even bound odd: 100 starts at 101.
  for (int32_t n = lower < 7 ? 7 : lower | 1; n <= upper; n += 2)
    if (IsFullPeriodPrime(n)) found.push_back(n);
  return found;
}

int32_t AllowedIntervalWidth(int32_t upper) {
  int32_t width = 1;
  for (int i = DigitCount(upper); i < 8; ++i) width *= 10;
  return width;
}

}  // namespace fractions
