// Fractions with their real value carried along, and their arithmetic. Fraction has
// 16-bit terms and serves the trainers; LongFraction has 32-bit terms and serves the
// calculator and every entry a pupil types. Products are formed in a wider type and
// the terms take the result as it fits their width; the calculator compares the
// terms with value to see whether they still match.
#pragma once

#include <cstdint>

namespace fractions {

// The callers keep den positive and never use a fraction with den 0 as an operand.
struct Fraction {
  int16_t num = 0;
  int16_t den = 1;
  double value = 0;
};

struct LongFraction {
  int32_t num = 0;
  int32_t den = 1;
  double value = 0;
};

// The same fraction with 32-bit terms.
LongFraction Widened(const Fraction& f);

// Divides both terms by their greatest common divisor; false (f unchanged) when it is 1.
// A zero numerator reduces to 0/1.
bool Reduce(Fraction& f);
bool ReduceLong(LongFraction& f);

// Over the least common multiple of the denominators, not reduced; a common denominator
// too large for the terms gives den -1 (see Lcm, LcmLong).
Fraction AddFractions(const Fraction& a, const Fraction& b);
Fraction SubtractFractions(const Fraction& a, const Fraction& b);
// Numerators times numerators, denominators times denominators; not reduced.
Fraction MultiplyFractions(const Fraction& a, const Fraction& b);

LongFraction AddLong(const LongFraction& a, const LongFraction& b);
LongFraction SubtractLong(const LongFraction& a, const LongFraction& b);
LongFraction MultiplyLong(const LongFraction& a, const LongFraction& b);
// a times the inverse of b; false and r untouched when b is 0. The sign of r.den
// follows b.num.
bool DivideLong(const LongFraction& a, const LongFraction& b, LongFraction& r);

// Equal values by cross products (exact); false when a denominator is 0.
bool SameValue(const Fraction& a, const Fraction& b);
bool SameValue(const LongFraction& a, const LongFraction& b);
// Equal terms: 2/4 and 1/2 are not the same fraction.
bool SameFraction(const Fraction& a, const Fraction& b);
bool SameFraction(const LongFraction& a, const LongFraction& b);

// f over the denominator d, a multiple of f.den; value is kept.
void ExpandTo(int16_t d, Fraction& f);
// Exchanges numerator and denominator; value is kept.
void Invert(Fraction& f);
// Exchanges the terms of a and b; the values stay where they are.
void SwapFractions(Fraction& a, Fraction& b);

}  // namespace fractions
