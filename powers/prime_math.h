// Primes on 32-bit whole numbers: trial division on the 6k +- 1 wheel, the primes of an
// interval, the sieve of Eratosthenes up to 381 and the prime factorisation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace powers {

// The largest number a nine-digit field takes.
constexpr int32_t kLargestNineDigits = 999999999;

// True for a prime n; n of the form 6k +- 1 above 3 needs only the divisors 5, 7, 11, 13,
// ... up to its square root.
bool IsPrime(int32_t n);

// The primes of lower .. upper in ascending order, one at a time (an interval may hold
// millions, so they are never kept): 2 and 3 when the interval reaches them, then the
// primes among the candidates 6k +- 1 from lower on.
class PrimeWalk {
 public:
  PrimeWalk(int32_t lower, int32_t upper);
  // The next prime, or false when the interval is done.
  bool Next(int32_t& prime);

 private:
  int64_t lower_, upper_;
  int smallDone_ = 0;  // 2 and 3 handed out or passed
  int64_t candidate_ = 0;
  int step_ = 0;
};

// The sieve of Eratosthenes over 1 .. 381: entry i is i until struck out (0). Each step
// takes the first live entry after the last step's prime and strikes its multiples; the
// steps end with 19, whose square 361 is the last below 382.
class Sieve {
 public:
  static constexpr int kSize = 381;

  Sieve();
  int16_t Entry(int i) const { return entries_[i]; }
  bool Finished() const { return position_ == kLastStepPrime; }
  // The prime of the coming step.
  int NextPrime() const;
  // Strikes p^2, p(p+1), p(p+2), ... up to kSize for the coming step's prime p.
  void StrikeNext();
  int LiveCount() const;  // of the entries 2 .. kSize

 private:
  static constexpr int kLastStepPrime = 19;
  std::array<int16_t, kSize + 1> entries_{};
  int position_ = 1;
};

struct PrimePower {
  int32_t prime = 0;
  int exponent = 0;
};

// n = product of prime^exponent over factors, times rest: 1, or a prime the divisors
// tried did not reach (360 leaves 5, since 5 exceeds the bound for 360 / 72 = 5).
struct Factorisation {
  std::vector<PrimePower> factors;  // ascending primes
  int32_t rest = 1;
};

// Splits off 2, 3 and then 5, 7, 11, 13, ... below the square root of what is left after
// the 2s and 3s (n > 0).
Factorisation Factorise(int32_t n);

}  // namespace powers
