// Long division: the random problems and the worksheet of one division, laid out digit by
// digit, with every step worked out beforehand. The steps do not depend on what the pupil
// types, because each next partial dividend is built from the right remainder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace teacher {

struct DivisionProblem {
  int32_t quotient = 0;
  int32_t divisor = 0;
  int32_t dividend = 0;  // quotient * divisor
  std::string quotientText, divisorText, dividendText;
};

// quotient: x digits (2..5); divisor: 2..9 for d = 1, else d digits (2..4). The dividend,
// quotient * divisor, has at most 8 digits, and the division has no remainder.
DivisionProblem MakeDivision(int x, int d);

// Step k of the division (from 1): how often the divisor fits into the partial dividend.
struct DivisionStep {
  int taken = 0;          // i: dividend digits taken with this step
  int32_t partial = 0;    // v
  int digit = 0;          // the quotient digit
  int32_t product = 0;    // digit * divisor
  int32_t remainder = 0;  // partial - product
  int units = 0;          // sk: the units column of product and remainder
};

// Where a division stands (panel positions) and its steps.
struct DivisionSheet {
  std::string dividend;
  int32_t divisor = 0;
  int divisorDigits = 0;  // d
  int problemRow = 0;     // r
  int start = 0;          // s0: the dividend's digit j stands at s0 + 3j - 1
  int firstQuotient = 0;  // q1, right after " = "
  int firstTaken = 0;     // i1: the digits of the first partial dividend
  bool firstHasDivisorDigits = false;
  std::vector<DivisionStep> steps;

  int StepCount() const { return static_cast<int>(steps.size()); }
  const DivisionStep& Step(int k) const { return steps.at(k - 1); }
  int QuotientColumn(int k) const { return firstQuotient + 3 * (k - 1); }
  int ProductRow(int k) const { return problemRow + 3 * k - 2; }
  int LineRow(int k) const { return problemRow + 3 * k - 1; }
  int RemainderRow(int k) const { return problemRow + 3 * k; }
  // The digit bar right of the last dividend digit taken in step k.
  int BarColumn(int k) const { return Step(k).units + 1; }
  // The rule under the product of step k.
  int LineColumn(int k) const;
  int LineLength(int k) const;
  // Whether a digit is brought down after step k.
  bool BringsDown(int k) const { return k < StepCount(); }
  char NextDigit(int k) const { return dividend.at(Step(k).taken); }
  // The final remainder.
  int32_t Remainder() const { return steps.empty() ? 0 : steps.back().remainder; }
  std::string QuotientText() const;
};

// The worksheet of dividend : divisor (divisor at least 1, dividend at least divisor):
// laid out for dividendPlaces digits (the dividend may have one less) and quotientPlaces
// quotient digits. The random problems and the written-division training lay out with the
// places chosen, so that every problem of a setting stands in the same place.
DivisionSheet LayOutDivision(const std::string& dividend, int32_t divisor, int dividendPlaces,
                             int quotientPlaces);
// The same worksheet with the dividend's first digit cell from column start on problemRow:
// step k's product and remainder stand right-aligned on dividend digit i1 + k - 1.
DivisionSheet PlaceDivision(const std::string& dividend, int32_t divisor, int start,
                            int problemRow);

}  // namespace teacher
