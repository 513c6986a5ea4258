#include "fractions/number_theory.h"

#include <cstdlib>
#include <limits>

namespace fractions {
namespace {

int64_t Magnitude(int64_t n) {
  return n < 0 ? -n : n;
}

// Euclid's loop on magnitudes: r := a mod b, a := b, b := r while b > 0.
int64_t GcdOfMagnitudes(int64_t a, int64_t b) {
  while (b > 0) {
    const int64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// The exact least common multiple of two 32-bit magnitudes; it fits 63 bits.
int64_t ExactLcm(int64_t a, int64_t b) {
  const int64_t g = GcdOfMagnitudes(Magnitude(a), Magnitude(b));
  if (g == 0) return 0;
  return Magnitude(a) / g * Magnitude(b);
}

}  // namespace

int32_t Gcd(int16_t a, int16_t b) {
  return static_cast<int32_t>(GcdOfMagnitudes(Magnitude(a), Magnitude(b)));
}

int64_t GcdLong(int32_t a, int32_t b) {
  return GcdOfMagnitudes(Magnitude(a), Magnitude(b));
}

int64_t GcdWide(int64_t a, int64_t b) {
  return GcdOfMagnitudes(Magnitude(a), Magnitude(b));
}

int DigitCount(int32_t n) {
  int64_t rest = Magnitude(n);
  int count = n < 0 ? 2 : 1;
  while (rest >= 10) {
    rest /= 10;
    ++count;
  }
  return count;
}

int16_t Lcm(int16_t a, int16_t b) {
  const int64_t lcm = ExactLcm(a, b);
  return lcm > std::numeric_limits<int16_t>::max() ? -1 : static_cast<int16_t>(lcm);
}

int32_t LcmLong(int32_t a, int32_t b) {
  const int64_t lcm = ExactLcm(a, b);
  return lcm > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(lcm);
}

}  // namespace fractions
