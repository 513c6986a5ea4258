/*
 * Tests, lists and splits whole numbers by trial division, and runs a small sieve. IsPrime,
 * PrimeWalk and Factorise skip multiples of 2 and 3 by switching the step between 2 and 4, which
 * is what step = 6 - step does. PrimeWalk and Sieve keep their place between calls, so each call
 * continues where the last one ended.
 */
#include "powers/prime_math.h"

#include <cmath>

namespace powers {

bool IsPrime(int32_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  if (n % 3 == 0) return n == 3;
  // d * d <= n in 64 bits, so no divisor near the square root of a large n overflows.
  int step = 2;
  for (int64_t d = 5; d * d <= n; d += step, step = 6 - step)
    if (n % d == 0) return false;
  return true;
}

PrimeWalk::PrimeWalk(int32_t lower, int32_t upper) : lower_(lower), upper_(upper) {
  // Starting from at least 2 keeps 1 from becoming a candidate: 2 leads to 5, 6 to 7 and 10 to 11.
  const int64_t from = lower_ < 2 ? 2 : lower_;
  const int64_t b = from % 6;
  // 6k + 1 steps 4 to 6k + 5; 6k + 5 steps 2 to 6(k + 1) + 1.
  if (b <= 1) {
    candidate_ = from - b + 1;
    step_ = 4;
  } else {
    candidate_ = from - b + 5;
    step_ = 2;
  }
}

bool PrimeWalk::Next(int32_t& prime) {
  if (upper_ <= 1) return false;
  if (smallDone_ == 0) {
    smallDone_ = 1;
    if (lower_ <= 2) {
      prime = 2;
      return true;
    }
  }
  if (smallDone_ == 1) {
    smallDone_ = 2;
    if (upper_ > 2 && lower_ <= 3) {
      prime = 3;
      return true;
    }
  }
  if (upper_ <= 4) return false;
  while (candidate_ <= upper_) {
    const int64_t n = candidate_;
    // Moves on before the test, so the next call resumes behind a prime just returned. In 64 bits
    // the candidate can pass an upper end near the 32-bit limit without overflow.
    candidate_ += step_;
    step_ = 6 - step_;
    if (IsPrime(static_cast<int32_t>(n))) {
      prime = static_cast<int32_t>(n);
      return true;
    }
  }
  return false;
}

Sieve::Sieve() {
  for (int i = 1; i <= kSize; ++i) entries_[i] = static_cast<int16_t>(i);
}

int Sieve::NextPrime() const {
  int i = position_ + 1;
  while (entries_[i] == 0) ++i;  // a live entry always follows: 2 .. 19 are never struck
  return i;
}

void Sieve::StrikeNext() {
  position_ = NextPrime();
  const int p = position_;
  // Smaller multiples of p have a smaller prime factor and were struck in an earlier step.
  for (int multiple = p * p; multiple <= kSize; multiple += p) entries_[multiple] = 0;
}

int Sieve::LiveCount() const {
  int count = 0;
  for (int i = 2; i <= kSize; ++i) count += entries_[i] != 0;
  return count;
}

Factorisation Factorise(int32_t n) {
  Factorisation result;
  const auto splitOff = [&](int32_t p) {
    int exponent = 0;
    // Needs n above 0, since 0 would divide forever. Composite divisors such as 25 find nothing,
    // because their primes were split off before.
    while (n % p == 0) {
      n /= p;
      ++exponent;
    }
    if (exponent > 0) result.factors.push_back({p, exponent});
  };
  splitOff(2);
  splitOff(3);
  // The added 1 lets the root itself be tried: for 25 the bound is 6, so 5 is split off twice
  // instead of leaving 25 as the rest.
  const double bound = std::sqrt(static_cast<double>(n)) + 1;
  int step = 2;
  for (int32_t p = 5; p < bound; p += step, step = 6 - step) splitOff(p);
  result.rest = n;
  return result;
}

}  // namespace powers
