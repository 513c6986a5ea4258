// The exact arithmetic of the fraction calculator. Operands have terms of at most nine
// digits or are earlier results whose reduced terms fit 32 bits; the common denominator,
// numerator and products are formed in 64 bits, where they always fit. A result is an
// overflow when its reduced terms leave +-(2^31 - 1), its denominator is 0 or an operand
// already was one; its real value is still carried along.
#pragma once

#include <cstdint>
#include <string>

namespace fractions {

constexpr int64_t kLargestCalculatorTerm = 2147483647;  // 2^31 - 1

struct CalculatorFraction {
  int64_t num = 0;
  int64_t den = 1;  // positive, except in an overflowed fraction, whose terms mean nothing
  double value = 0;
  bool overflow = false;
};

// A typed fraction, den not 0: the sign moves to the numerator, value is num / den.
CalculatorFraction EnteredFraction(int32_t num, int32_t den);

// a op b for op '+', '-', '*' or ':', not reduced, the denominator positive; value is
// that of the exact terms, or for an overflow a op b on the values. False (and r
// untouched) for a division by a fraction with numerator 0.
bool Calculate(const CalculatorFraction& a, char op, const CalculatorFraction& b,
               CalculatorFraction& r);

// Divides both terms by their greatest common divisor; false (f unchanged) when it is 1
// or f is an overflow. A zero numerator reduces to 0/1.
bool ReduceCalculatorFraction(CalculatorFraction& f);

// The real value of an overflow in the 12 columns of its place: six decimals while they
// fit, else exponent form; an infinity as a signed "∞", no number at all as "?".
std::string OverflowValueText(double value);

}  // namespace fractions
