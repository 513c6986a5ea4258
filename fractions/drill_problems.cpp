/*
 * Draws the terms of the drill problems from the shared random generator and computes the reduced
 * results the answers are compared with. The level shifts or widens the ranges, and in several
 * generators a further draw picks a pattern that gives the terms common factors. Random(n) yields
 * 0..n-1, so the added constant is the lowest value. The sequence of draws is part of the
 * behaviour: one seed gives the same problems only while the calls keep their number and order.
 */
#include "fractions/drill_problems.h"

#include <utility>

#include "platform/random.h"

namespace fractions {
namespace {

using platform::Random;

int Power(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

// The quotient is taken from the 64-bit terms, but both are narrowed to 32 bits before reducing,
// so the unreduced products must already fit in int32_t.
LongFraction ReducedTerms(int64_t num, int64_t den) {
  LongFraction f;
  f.num = static_cast<int32_t>(num);
  f.den = static_cast<int32_t>(den);
  f.value = static_cast<double>(num) / static_cast<double>(den);
  return Reduced(f);
}

}  // namespace

LongFraction Reduced(LongFraction f) {
  ReduceLong(f);
  return f;
}

LongFraction ProductResult(const ProductProblem& p) {
  return ReducedTerms(int64_t{p.p1} * p.p2, int64_t{p.q1} * p.q2);
}

WholeByFractionProblem MakeWholeByFractionProblem(int level, int number) {
  const int L = level, R = L + 7;
  WholeByFractionProblem p;
  p.a = Random(R) + 2 * L;
  p.b = DrawOtherThan(R, 2 * L, p.a);
  p.w = DrawOtherThan(R, 2 * L, p.a);
  const int h = Random(12);
  // Five of twelve draws: a and w share the factor f, which cancels in the result. With a = 3, w =
  // 5, b = 4, f = 2, g = 3 the problem 6/12 : 10 gives 6/120 = 1/20.
  if (h <= 4) {
    const int f = Random(R) + L;
    const int g = DrawOtherThan(4, L, f);
    p.a *= f;
    p.w *= f;
    p.b *= g;
  } else if (h <= 6) {
    // w becomes a multiple of a: f = 4 and u = 10 give 10/b : 40, where 10 cancels. Dividing 60 by
    // f keeps u * f below 60 + 5 * L * f.
    const int f = Random(5) + 1;
    const int u = Random(60 / f) + 5 * L;
    p.a = u;
    p.w = u * f;
    p.b *= f;
  } else if (h <= 8) {
    // b and w are redrawn from a higher start while a stays; draws 9 to 11 keep the first terms
    // unchanged.
    p.b = DrawOtherThan(R, 5 * L, p.a);
    p.w = DrawOtherThan(R, 5 * L, p.a);
  }
  p.fractionFirst = number % 2 == 1;
  return p;
}

// Dividing is multiplying by the inverse: 6/5 : 4 = 6/20 = 3/10, and 4 : 6/5 = 20/6 = 10/3.
LongFraction WholeByFractionResult(const WholeByFractionProblem& p) {
  if (p.fractionFirst) return ReducedTerms(p.a, int64_t{p.b} * p.w);
  return ReducedTerms(int64_t{p.b} * p.w, p.a);
}

SumProblem MakeSumProblem(int level, int number, bool addition) {
  const int L = level, B = 3 * L - 1;
  const bool even = number % 2 == 0;
  int q1 = Random(L + 7) + B, q2 = 0;
  switch (Random(5)) {
    case 0:
      q2 = DrawOtherThan(L + 7, B, q1);
      break;
    case 1:
      // The parity of the problem number decides which denominator is the multiple. At level 1 the
      // multiplier runs from 1 to 6, so equal denominators can occur.
      if (even) {
        q2 = (Random(6) + L) * q1;
      } else {
        q2 = q1;
        q1 = (Random(6) + L) * q2;
      }
      break;
    case 2:
      RaiseToMultipleDenominators(L, q1, q2);
      break;
    case 3:
      TripleAndDoubleDenominators(B, q1, q2);
      break;
    default:
      // One denominator is five times the other: 3 becomes 8, paired with 40.
      if (even) {
        q1 += 5;
        q2 = 5 * q1;
      } else {
        q2 = q1 + 5;
        q1 = 5 * q2;
      }
      break;
  }
  SumProblem p;
  // Numerators run from 1 to q - 1, so both fractions are proper; this needs denominators of at
  // least 2.
  p.first = MakeFraction(Random(q1 - 1) + 1, q1);
  p.second = MakeFraction(Random(q2 - 1) + 1, q2);
  if (!addition) {
    Reduce(p.first);
    Reduce(p.second);
    // Compares by cross products, without division: for 1/4 and 2/3, 1 * 3 < 2 * 4, so they change
    // places. Equal fractions stay and give the difference 0.
    if (p.first.num * p.second.den < p.second.num * p.first.den) std::swap(p.first, p.second);
  }
  return p;
}

LongFraction SumResult(const SumProblem& p, bool addition) {
  const LongFraction a = Widened(p.first), b = Widened(p.second);
  return Reduced(addition ? AddLong(a, b) : SubtractLong(a, b));
}

MixedNumberProblem MakeMixedNumberProblem(int level, int number) {
  // Integer division makes these steps: F3 is 2, 2, 11 and F2 is 2, 11, 11 for levels 1, 2, 3.
  const int F3 = 9 * (level / 3) + 2, F2 = 9 * (level / 2) + 2;
  MixedNumberProblem p;
  p.whole = Random(9) + F3;
  p.q = Random(9) + F2;
  p.p = Random(p.q - 1) + 1;
  p.toImproper = number % 2 == 1;
  return p;
}

Fraction ImproperFraction(const MixedNumberProblem& p) {
  return MakeFraction(p.q * p.whole + p.p, p.q);
}

EquivalentProblem MakeEquivalentProblem(int level) {
  const int F3 = 9 * (level / 3) + 2, F2 = 9 * (level / 2) + 2;
  // The factor is at least 2, so shown and asked never have the same terms. The swap below turns
  // expanding into reducing in half of the draws.
  const int f = Random(9) + F3;
  const int q = Random(9) + F2;
  const int p = DrawOtherThan(9, F2, q);
  EquivalentProblem e;
  e.shown = MakeFraction(p, q);
  e.asked = MakeFraction(p * f, q * f);
  if (Random(10) < 5) std::swap(e.shown, e.asked);
  e.askDenominator = Random(10) > 4;
  return e;
}

int AskedTerm(const EquivalentProblem& e) {
  return e.askDenominator ? e.asked.den : e.asked.num;
}

ReducingProblem MakeReducingProblem(int level) {
  const int q = Random(10) + 2;
  const int p = DrawOtherThan(10, 2, q);
  int factor = 1;
  for (int i = 0; i < level; ++i) factor *= Random(10) + 2;
  ReducingProblem r;
  r.shown = MakeFraction(p * factor, q * factor);
  r.expected = MakeFraction(p, q);
  // p/q may itself have a common factor: 4/6 is expected as 2/3, so the pupil can have more to
  // cancel than factor.
  Reduce(r.expected);
  return r;
}

DecimalProblem MakeDecimalProblem(int level) {
  int a = 0, b = 0, q = 1;
  // Repeats while both exponents are 0, which would make q = 1.
  while (q < 2) {
    a = Random(level + 2);
    b = Random(level + 2);
    // Equal exponents of 2 to 4 give 100, 1000 or 10000 directly. The extra draw is made at level
    // 1 only, because && stops before it at other levels.
    if (level == 1 && Random(12) < 3) a = b = Random(3) + 2;
    q = Power(2, a) * Power(5, b);
  }
  // q * m is a power of ten.
  const int m = b < a ? Power(5, a - b) : a < b ? Power(2, b - a) : 1;
  DecimalProblem d;
  d.q = q;
  do {
    // For a = 3, b = 1, q is 40 and m is 25, making 1000. Larger m mostly gets smaller numerators
    // above the multiple of q.
    switch (m) {
      case 1:
        d.p = q <= 100 ? Random(1000) + 1 : Random(2) * q + Random(100) + 1;
        break;
      case 2:
        d.p = Random(2) * q + Random(50) + 1;
        break;
      case 5:
        d.p = Random(2) * q + Random(99) + 1;
        break;
      case 25:
        d.p = q < 5 ? Random(39) + 1 : Random(2) * q + Random(11) + 1;
        break;
      case 125:
        d.p = q < 9 ? Random(99) + 1 : Random(2) * q + Random(11) + 1;
        break;
      case 625:
        d.p = Random(6) * q + Random(5) + 1;
        break;
      default:  // 4, 8, 16
        d.p = Random(2) * q + Random(11) + 1;
        break;
    }
  } while (d.p == q);
  return d;
}

}  // namespace fractions
