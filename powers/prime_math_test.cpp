/*
 * Checks the prime arithmetic against hand-picked tables: walking an interval, testing one number,
 * sieving step by step and splitting a number into prime powers. Two helpers turn results into
 * plain lists, one by draining a walk and one by repeating a prime as often as its exponent says,
 * so a case can be written as the primes it should give. The sieve test takes IsPrime as its
 * yardstick, so it depends on that function being right.
 */
#include "powers/prime_math.h"

#include <gtest/gtest.h>

namespace powers {
namespace {

std::vector<int32_t> PrimesOf(int32_t lower, int32_t upper) {
  std::vector<int32_t> primes;
  PrimeWalk walk(lower, upper);
  for (int32_t p = 0; walk.Next(p);) primes.push_back(p);
  return primes;
}

TEST(PrimeWalk, ListsThePrimesOfTheInterval) {
  const struct {
    int32_t lower, upper;
    std::vector<int32_t> primes;
  } cases[] = {
      {1, 30, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29}},
      {90, 110, {97, 101, 103, 107, 109}},
      {999999900, 999999999, {999999929, 999999937}},
      {24, 28, {}},
      {0, 1, {}},
      {-50, 4, {2, 3}},
      {2, 3, {2, 3}},
      {3, 5, {3, 5}},
      {4, 5, {5}},
      {6, 7, {7}},  // 6k + 0: the first candidate is 6k + 1
      {7, 11, {7, 11}},
      {11, 13, {11, 13}},  // 6k + 5 then 6k + 1
      {25, 26, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lower) + ".." + std::to_string(c.upper));
    EXPECT_EQ(PrimesOf(c.lower, c.upper), c.primes);
  }
}

TEST(PrimeWalk, CountsThePrimesBelowTenThousand) {
  EXPECT_EQ(PrimesOf(1, 10000).size(), 1229u);
}

TEST(IsPrime, TrialDivisionUpToTheSquareRoot) {
  // The last rows lie just below 2147483647. The largest square that fits in int32_t is 46340 *
  // 46340, so a trial divisor squared in 32 bits would overflow at 46341 while the prime
  // 2147483647 is being checked.
  const struct {
    int32_t n;
    bool prime;
  } cases[] = {{2, true},
               {3, true},
               {4, false},
               {25, false},
               {49, false},
               {97, true},
               {1, false},
               {0, false},
               {-7, false},
               {999999937, true},
               {999999999, false},
               {2147483647, true},
               {2147117569, false} /* 46337^2 */,
               {2146654199, false} /* 46327 * 46337 */};
  for (const auto& c : cases) EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;
}

TEST(Sieve, EightStepsLeaveTheSeventyFivePrimesUpTo381) {
  Sieve sieve;
  std::vector<int> stepPrimes;
  // NextPrime is read before StrikeNext, which moves on to the next prime. Eight steps are enough
  // because 19 * 19 = 361 lies within 381, while 23 * 23 = 529 does not.
  while (!sieve.Finished()) {
    stepPrimes.push_back(sieve.NextPrime());
    sieve.StrikeNext();
  }
  EXPECT_EQ(stepPrimes, (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19}));
  EXPECT_EQ(sieve.LiveCount(), 75);
  for (int i = 2; i <= Sieve::kSize; ++i) EXPECT_EQ(sieve.Entry(i) != 0, IsPrime(i)) << i;
}

std::vector<int32_t> Expanded(const Factorisation& f) {
  std::vector<int32_t> primes;
  for (const PrimePower& pp : f.factors)
    for (int i = 0; i < pp.exponent; ++i) primes.push_back(pp.prime);
  if (f.rest > 1) primes.push_back(f.rest);
  return primes;
}

TEST(Factorise, SplitsOffPrimesAndKeepsALargePrimeRest) {
  const struct {
    int32_t n;
    std::vector<int32_t> primes;
    int32_t rest;
  } cases[] = {
      {999999999, {3, 3, 3, 3, 37, 333667}, 333667},
      {1024, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1},
      {223092870, {2, 3, 5, 7, 11, 13, 17, 19, 23}, 1},
      {360, {2, 2, 2, 3, 3, 5}, 5},  // 5 lies above the bound of 5 = 360 / 72
      {97, {97}, 97},
      {1, {}, 1},
      {999999937, {999999937}, 999999937},
      {536870912, std::vector<int32_t>(29, 2), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const Factorisation f = Factorise(c.n);
    EXPECT_EQ(Expanded(f), c.primes);
    EXPECT_EQ(f.rest, c.rest);
  }
  // Expanded gives the same list for 3 with exponent 4 as for four entries of 3 with exponent 1,
  // so the grouping is checked here. 333667 is the rest and does not count among the two factors.
  const Factorisation f = Factorise(999999999);
  ASSERT_EQ(f.factors.size(), 2u);
  EXPECT_EQ(f.factors[0].prime, 3);
  EXPECT_EQ(f.factors[0].exponent, 4);
  EXPECT_EQ(f.factors[1].prime, 37);
  EXPECT_EQ(f.factors[1].exponent, 1);
}

}  // namespace
}  // namespace powers
