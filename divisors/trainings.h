// The timed training series of the divisors and multiples menus. Each runs series after
// series until the pupil leaves with Esc at a prompt before the problems or at the offer
// of a new series.
#pragma once

namespace divisors {

// 24 claims "x is (not) an element of V(n)", marked J or N.
void MultiplesTraining();
// 16 least common multiples.
void LcmTraining();
// 8 test numbers, each marked J or N for the divisors 2, 3, 4, 5, 6, 9 and 11.
void DivisibilityRuleTraining();
// The divisor sets of 5 numbers as pairs of complementary divisors, each ended with 0.
void DivisorSetTraining();
// 16 greatest common divisors.
void GcdTraining();

}  // namespace divisors
