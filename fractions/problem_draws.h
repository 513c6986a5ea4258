// Random draws that the drills, the fraction teacher and the equation trainer share.
#pragma once

#include "fractions/fraction.h"

namespace fractions {

// A fraction from two whole numbers, with its value.
Fraction MakeFraction(int num, int den);

// Random(n) + offset, drawn again while it equals avoided.
int DrawOtherThan(int n, int offset, int avoided);

// Two of the denominator patterns of the addition and subtraction problems, q1 drawn:
// q1 raised by the level, q2 a multiple of it (4/3 of it when q1 is a multiple of 3) ...
void RaiseToMultipleDenominators(int level, int& q1, int& q2);
// ... and q2 twice or four times q1 (twice only from q1 >= base/2 + 5 on, base/2 a real
// number), then q1 tripled.
void TripleAndDoubleDenominators(int base, int& q1, int& q2);

// p1/q1 * p2/q2 of level 1..3, often reducible crosswise; the division p1/q1 : q2/p2
// shows the same product.
struct ProductProblem {
  int p1, q1, p2, q2;
};
ProductProblem MakeProductProblem(int level);

}  // namespace fractions
