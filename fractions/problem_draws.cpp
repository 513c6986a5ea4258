/*
 * Draws random operands whose terms are tied together so that a chosen kind of reduction or common
 * denominator comes up. The helpers build one fraction or a pair of denominators;
 * MakeProductProblem first draws four plain terms and then reshapes them in one of several ways.
 */
#include "fractions/problem_draws.h"

#include "platform/random.h"

namespace fractions {

using platform::Random;

Fraction MakeFraction(int num, int den) {
  Fraction f;
  f.num = static_cast<int16_t>(num);
  f.den = static_cast<int16_t>(den);
  f.value = static_cast<double>(num) / den;
  return f;
}

int DrawOtherThan(int n, int offset, int avoided) {
  // n must leave at least one value besides avoided, or the loop would never end.
  int value = Random(n) + offset;
  while (value == avoided) value = Random(n) + offset;
  return value;
}

void RaiseToMultipleDenominators(int level, int& q1, int& q2) {
  q1 += level;
  // At level 1 a drawn 5 becomes 6, and q2 is 6 / 3 * 4 = 8. Dividing first is exact here.
  q2 = q1 % 3 == 0 ? q1 / 3 * 4 : (Random(3) + 2) * q1;
}

void TripleAndDoubleDenominators(int base, int& q1, int& q2) {
  // q2 is taken from q1 before the tripling: base 2 and q1 = 5 give 10 < 12, so q2 is 10 or 20,
  // and q1 ends as 15.
  if (2 * q1 < base + 10) {
    q2 = Random(3) == 0 ? 2 * q1 : 4 * q1;
  } else {
    q2 = 2 * q1;
  }
  q1 *= 3;
}

ProductProblem MakeProductProblem(int level) {
  const int L = level, R = L + 7;
  ProductProblem p;
  p.p1 = Random(R) + 2 * L;
  p.q1 = DrawOtherThan(R, 2 * L, p.p1);
  p.p2 = DrawOtherThan(R, 2 * L, p.q1);
  p.q2 = DrawOtherThan(R, 2 * L, p.p2);
  const int m = Random(12);
  if (m <= 3) {  // common factors crosswise
    const int f = Random(R) + L;
    const int g = DrawOtherThan(R, L, f);
    // Each factor goes into one numerator and the opposite denominator, so the product keeps its
    // value.
    p.p1 *= f;
    p.q2 *= f;
    p.p2 *= g;
    p.q1 *= g;
  } else if (m <= 5) {  // a larger shared factor
    const int f = Random(R) + L;
    const int t = Random(L) + L;
    // p1 and q2, or q1 and p2, become u and u * t, so crosswise reduction cancels u completely.
    // Dividing 80 by t narrows the draw as t grows.
    const int u = Random(80 / t) + 5 * L;
    if (Random(10) < 5) {
      p.p1 = u;
      p.q2 = u * t;
      p.q1 *= f;
      p.p2 *= f;
    } else {
      p.q1 = u;
      p.p2 = u * t;
      p.q2 *= f;
      p.p1 *= f;
    }
  } else if (m <= 7) {
    p.q1 = DrawOtherThan(R, 5 * L, p.p1);
    p.p2 = DrawOtherThan(R, 5 * L, p.q2);
  }
  return p;
}

}  // namespace fractions
