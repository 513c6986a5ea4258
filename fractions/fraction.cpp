/*
 * Does the arithmetic in templates shared by both fraction types, wrapped in functions that pick
 * the matching 16-bit or 32-bit gcd and lcm. Terms are combined in 64 bits and narrowed again by
 * Terms, while value is worked out separately in doubles. A result whose terms no longer fit
 * therefore still carries its real value. Sums and products come back unreduced, so a caller
 * wanting lowest terms calls Reduce or ReduceLong next.
 */
#include "fractions/fraction.h"

#include <cstdint>
#include <utility>

#include "fractions/number_theory.h"

namespace fractions {
namespace {

// Both kinds of fraction share one arithmetic; Wide holds any product of two terms.
template <typename F>
using Term = decltype(F::num);
using Wide = int64_t;

template <typename F>
F Terms(Wide num, Wide den, double value) {
  F r;
  r.num = static_cast<Term<F>>(num);
  r.den = static_cast<Term<F>>(den);
  r.value = value;
  return r;
}

template <typename F>
bool ReduceTerms(F& f, Wide g) {
  // Also covers 0/0, whose gcd of 0 must not become a divisor.
  if (g <= 1) return false;
  f.num = static_cast<Term<F>>(f.num / g);
  f.den = static_cast<Term<F>>(f.den / g);
  return true;
}

// a + sign * b over the common denominator commonDen (the least common multiple of the
// denominators, or -1 when it is too large).
template <typename F>
F AddTerms(const F& a, const F& b, int sign, Wide commonDen) {
  const double value = a.value + sign * b.value;
  if (a.den == 0 || b.den == 0) return Terms<F>(0, 0, value);
  // Each numerator is scaled by its own factor: 1/6 + 1/4 over 12 gives 12/4 * 1 + 12/6 * 1 = 5.
  // When commonDen is -1 and both denominators exceed 1, both quotients are 0 and the result is
  // 0/-1.
  const Wide num = commonDen / b.den * (sign * Wide{b.num}) + commonDen / a.den * Wide{a.num};
  return Terms<F>(num, commonDen, value);
}

template <typename F>
F MultiplyTerms(const F& a, const F& b) {
  return Terms<F>(Wide{a.num} * b.num, Wide{a.den} * b.den, a.value * b.value);
}

template <typename F>
bool SameValueTerms(const F& a, const F& b) {
  // Without this check 0/0 would equal 0/3, as both cross products are 0.
  if (a.den == 0 || b.den == 0) return false;
  return Wide{a.num} * b.den == Wide{b.num} * a.den;
}

}  // namespace

LongFraction Widened(const Fraction& f) {
  return {f.num, f.den, f.value};
}

bool Reduce(Fraction& f) {
  return ReduceTerms(f, Gcd(f.num, f.den));
}

bool ReduceLong(LongFraction& f) {
  return ReduceTerms(f, GcdLong(f.num, f.den));
}

Fraction AddFractions(const Fraction& a, const Fraction& b) {
  return AddTerms(a, b, 1, Lcm(a.den, b.den));
}

Fraction SubtractFractions(const Fraction& a, const Fraction& b) {
  return AddTerms(a, b, -1, Lcm(a.den, b.den));
}

Fraction MultiplyFractions(const Fraction& a, const Fraction& b) {
  return MultiplyTerms(a, b);
}

LongFraction AddLong(const LongFraction& a, const LongFraction& b) {
  return AddTerms(a, b, 1, LcmLong(a.den, b.den));
}

LongFraction SubtractLong(const LongFraction& a, const LongFraction& b) {
  return AddTerms(a, b, -1, LcmLong(a.den, b.den));
}

LongFraction MultiplyLong(const LongFraction& a, const LongFraction& b) {
  return MultiplyTerms(a, b);
}

bool DivideLong(const LongFraction& a, const LongFraction& b, LongFraction& r) {
  if (b.num == 0) return false;
  // The result is complete before r is assigned, so r may be the same object as a or b.
  r = Terms<LongFraction>(Wide{a.num} * b.den, Wide{a.den} * b.num, a.value / b.value);
  return true;
}

bool SameValue(const Fraction& a, const Fraction& b) {
  return SameValueTerms(a, b);
}

bool SameValue(const LongFraction& a, const LongFraction& b) {
  return SameValueTerms(a, b);
}

bool SameFraction(const Fraction& a, const Fraction& b) {
  return a.num == b.num && a.den == b.den;
}

bool SameFraction(const LongFraction& a, const LongFraction& b) {
  return a.num == b.num && a.den == b.den;
}

void ExpandTo(int16_t d, Fraction& f) {
  if (f.den == 0) return;
  // The factor needs the old den, so den is replaced last; 3/4 over 20 becomes 3 * (20 / 4) = 15.
  f.num = static_cast<int16_t>(Wide{f.num} * (d / f.den));
  f.den = d;
}

void Invert(Fraction& f) {
  std::swap(f.num, f.den);
}

void SwapFractions(Fraction& a, Fraction& b) {
  std::swap(a.num, b.num);
  std::swap(a.den, b.den);
}

}  // namespace fractions
