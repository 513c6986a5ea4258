/*
 * Draws every number from one function-local Mersenne Twister that starts with seed 1, so runs
 * repeat the same sequence until something seeds it.
 */
#include "platform/random.h"

#include <random>

#include "platform/console.h"

namespace platform {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(1);
  return generator;
}
}  // namespace

void SeedRandom(uint64_t seed) {
  Generator().seed(seed);
}

void SeedRandomFromClock() {
  TimeOfDay t = Now();
  // Hundredths since midnight: 01:02:03.04 gives 372304.
  SeedRandom(((static_cast<uint64_t>(t.hours) * 60 + t.minutes) * 60 + t.seconds) * 100 +
             t.hundredths);
}

int Random(int n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

double RandomReal() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

}  // namespace platform
