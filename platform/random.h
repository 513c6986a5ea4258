// The suite's random numbers: one generator for the whole program.
#pragma once

#include <cstdint>

namespace platform {

// Seeds the generator from the console's clock.
void SeedRandomFromClock();
void SeedRandom(uint64_t seed);
// A uniform whole number 0 .. n-1 (0 when n <= 1).
int Random(int n);
// A uniform real number in [0, 1).
double RandomReal();

}  // namespace platform
