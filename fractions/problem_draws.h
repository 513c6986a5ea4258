// Random draws that the drills, the fraction teacher and the equation trainer share.
#pragma once

#include "fractions/fraction.h"

namespace fractions {

// A fraction from two whole numbers, with its value.
Fraction MakeFraction(int num, int den);

// Random(n) + offset, drawn again while it equals avoided.
int DrawOtherThan(int n, int offset, int avoided);

// p1/q1 * p2/q2 of level 1..3, often reducible crosswise; the division p1/q1 : q2/p2
// shows the same product.
struct ProductProblem {
  int p1, q1, p2, q2;
};
ProductProblem MakeProductProblem(int level);

}  // namespace fractions
