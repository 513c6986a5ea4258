// Whole-number routines of fraction arithmetic: greatest common divisor, digit count
// and least common multiple, on 16-bit and 32-bit numbers. Intermediate products and
// absolute values are formed in 64 bits, so no input makes them overflow.
#pragma once

#include <cstdint>

namespace fractions {

// The greatest common divisor of |a| and |b| by Euclid's remainder loop; b = 0 gives
// |a|, and Gcd(0, 0) is 0. The result is wider than the arguments because the absolute
// value of the most negative number is one more than the largest positive one.
int32_t Gcd(int16_t a, int16_t b);
int64_t GcdLong(int32_t a, int32_t b);

// The same for 64-bit numbers, whose magnitudes stay below 2^63 (the calculator's exact
// terms).
int64_t GcdWide(int64_t a, int64_t b);

// Characters of the decimal text of n, a minus sign included.
int DigitCount(int32_t n);

// The least common multiple of |a| and |b|, (|a| div g) * |b|, or -1 when it does not
// fit the result type (above 32767 or 2147483647). 0 when either number is 0.
int16_t Lcm(int16_t a, int16_t b);
int32_t LcmLong(int32_t a, int32_t b);

}  // namespace fractions
