// The computing screens of the divisors menu: the divisor set of a number in pairs, the
// GCD of two numbers with its proof, and the table of Euclid's algorithm. Each repeats
// until the pupil answers " N e u e  Berechnung" with Esc.
#pragma once

namespace divisors {

void DivisorSetScreen();
void GcdScreen();
void EuclidScreen();

}  // namespace divisors
