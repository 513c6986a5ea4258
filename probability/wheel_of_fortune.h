// The wheel-of-fortune simulation: a wheel built by the pupil, spun as often as asked,
// with the frequencies of its fields charted against their ideal probabilities.
#pragma once

#include <vector>

#include "probability/wheel.h"

namespace probability {

constexpr int kMostSpins = 30000;

// The hits of each field (index field - 1) in spins spins.
std::vector<int> SpinCounts(const Wheel& wheel, int spins);

// The screens of the simulation until Esc.
void WheelOfFortune();

}  // namespace probability
