// Decimal periods of unit fractions 1/n and the full-period primes, whose reciprocal
// repeats with the longest possible period N - 1. All in 32 bits: n up to 99999 gives
// remainders up to 999990.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fractions {

// 1/n repeats from the first decimal on exactly when n has neither 2 nor 5 as a factor.
bool IsPurelyPeriodic(int32_t n);

// The digits of one full period of 1/n, for n >= 2 purely periodic: r := 10 (r mod n),
// digit r div n, until r mod n = 1 again. 1/7 gives "142857".
std::string PeriodDigits(int32_t n);

// The number of steps r := 10 r mod n from 1 back to 1; n >= 2 purely periodic.
int32_t ReciprocalPeriod(int32_t n);

// Trial division by 2 and the odd numbers up to the square root.
bool IsPrime(int32_t n);

// N is prime and 1/N has period N - 1 (7, 17, 19, 23, ...).
bool IsFullPeriodPrime(int32_t n);

// The full-period primes between lower and upper, both included.
std::vector<int32_t> FullPeriodPrimes(int32_t lower, int32_t upper);

// The widest interval the listing takes for an upper bound of that many digits:
// 10^(8 - digits), so 1000 for five digits.
int32_t AllowedIntervalWidth(int32_t upper);

// The largest lower bound that still leaves a five-digit upper bound above it.
constexpr int32_t kLargestLowerBound = 99998;

}  // namespace fractions
