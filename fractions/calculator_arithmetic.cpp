/*
 * Calculates with fractions as exact 64-bit terms and carries a floating-point value beside them.
 * When the reduced terms of a result pass the limit, only the value is kept, and each later
 * Calculate with that result works on values alone. Calculate leaves its result unreduced;
 * ReduceCalculatorFraction shortens it as a separate step.
 */
#include "fractions/calculator_arithmetic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "fractions/number_theory.h"

namespace fractions {
namespace {

constexpr int kValueWidth = 12;
constexpr int kFixedDecimals = 6;

int64_t Magnitude(int64_t n) {
  return n < 0 ? -n : n;
}

bool FitsTerms(int64_t num, int64_t den) {
  return Magnitude(num) <= kLargestCalculatorTerm && den > 0 && den <= kLargestCalculatorTerm;
}

// The denominator 0 also makes the den <= 0 tests reject the missing terms.
CalculatorFraction Overflowed(double value) {
  CalculatorFraction r;
  r.num = 0;
  r.den = 0;
  r.value = value;
  r.overflow = true;
  return r;
}

double RealValue(const CalculatorFraction& a, char op, const CalculatorFraction& b) {
  switch (op) {
    case '+':
      return a.value + b.value;
    case '-':
      return a.value - b.value;
    case '*':
      return a.value * b.value;
    default:
      return a.value / b.value;
  }
}

std::string Formatted(const char* format, int precision, double value) {
  // A huge value in fixed notation is cut to 63 characters, still longer than kValueWidth, so
  // OverflowValueText goes on to the exponent form.
  char text[64];
  std::snprintf(text, sizeof text, format, kValueWidth, precision, value);
  return text;
}

}  // namespace

CalculatorFraction EnteredFraction(int32_t num, int32_t den) {
  CalculatorFraction f;
  // Widened before negating, since the negative of -2^31 does not fit in int32_t. The sign moves
  // to the numerator: 3 and -4 become -3/4.
  f.num = den < 0 ? -int64_t{num} : num;
  f.den = den < 0 ? -int64_t{den} : den;
  f.value = static_cast<double>(f.num) / static_cast<double>(f.den);
  return f;
}

bool Calculate(const CalculatorFraction& a, char op, const CalculatorFraction& b,
               CalculatorFraction& r) {
  // An overflowed b has num 0 merely as a placeholder, so it is divided by its value instead.
  if (op == ':' && b.num == 0 && !b.overflow) return false;
  const double value = RealValue(a, op, b);
  if (a.overflow || b.overflow || a.den <= 0 || b.den <= 0) {
    r = Overflowed(value);
    return true;
  }
  // Terms of at most 2^31 - 1: every product below stays under 2^62, a sum under 2^63.
  int64_t num = 0, den = 0;
  if (op == '+' || op == '-') {
    // Least common denominator, dividing first to keep the intermediate small: 1/6 + 1/4 gives 6 /
    // 2 * 4 = 12 and 2 + 3 = 5, so 5/12.
    den = a.den / GcdWide(a.den, b.den) * b.den;
    const int64_t second = den / b.den * b.num;
    num = den / a.den * a.num + (op == '+' ? second : -second);
  } else if (op == '*') {
    num = a.num * b.num;
    den = a.den * b.den;
  } else {
    num = a.num * b.den;
    den = a.den * b.num;
    if (den < 0) {
      num = -num;
      den = -den;
    }
  }
  const int64_t g = GcdWide(num, den);
  if (den == 0 || !FitsTerms(num / g, den / g)) {
    r = Overflowed(value);
    return true;
  }
  r.num = num;
  r.den = den;
  // The exact terms give the value that going on with the result carries.
  r.value = static_cast<double>(num / g) / static_cast<double>(den / g);
  r.overflow = false;
  return true;
}

bool ReduceCalculatorFraction(CalculatorFraction& f) {
  if (f.overflow || f.den <= 0) return false;
  // Zero takes its own denominator as divisor, so 0/7 becomes 0/1.
  const int64_t g = f.num == 0 ? f.den : GcdWide(f.num, f.den);
  if (g <= 1) return false;
  f.num /= g;
  f.den /= g;
  return true;
}

std::string OverflowValueText(double value) {
  if (std::isnan(value)) return std::string(kValueWidth - 1, ' ') + "?";
  if (std::isinf(value))
    return std::string(kValueWidth - (value < 0 ? 2 : 1), ' ') + (value < 0 ? "-∞" : "∞");
  // Fixed notation fits up to 99999.999999. 1234567 would need 14 characters and becomes
  // 1.23457E+06; decimals are dropped while a sign or a long exponent still makes the text too
  // wide.
  std::string text = Formatted("%*.*f", kFixedDecimals, value);
  for (int precision = 5; static_cast<int>(text.size()) > kValueWidth && precision >= 0;
       --precision)
    text = Formatted("%*.*E", precision, value);
  return text;
}

}  // namespace fractions
