/*
 * Works out a long division in full and gives every number its panel column. LayOutDivision turns
 * the expected places into a start column and a row, then PlaceDivision walks the dividend once
 * and records the steps. The line and quotient helpers read those finished steps.
 */
#include "teacher/division.h"

#include "teacher/multiplication.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace teacher {

// A division without remainder is a multiplication read backwards.
DivisionProblem MakeDivision(int x, int d) {
  const MultiplicationProblem product = MakeMultiplication(x, d);
  return {product.multiplicand,     product.multiplier,     product.product,
          product.multiplicandText, product.multiplierText, product.productText};
}

// Both forms end at units + 1. With units 10 and a two-digit divisor the rule covers columns 6 to
// 11, or 3 to 11 when a third digit was taken.
int DivisionSheet::LineColumn(int k) const {
  const int units = Step(k).units;
  return k == 1 && firstHasDivisorDigits ? units - kDigitPitch * divisorDigits + 2
                                         : units - kDigitPitch * divisorDigits - 1;
}

int DivisionSheet::LineLength(int k) const {
  return k == 1 && firstHasDivisorDigits ? kDigitPitch * divisorDigits
                                         : kDigitPitch * divisorDigits + kDigitPitch;
}

std::string DivisionSheet::QuotientText() const {
  std::string text;
  for (const DivisionStep& step : steps) text += static_cast<char>('0' + step.digit);
  return text;
}

DivisionSheet LayOutDivision(const std::string& dividend, int32_t divisor, int dividendPlaces,
                             int quotientPlaces) {
  // A dividend with all its places ends in column 26. Five quotient digits start on row 3, two on
  // row 7.
  return PlaceDivision(dividend, divisor, 27 - kDigitPitch * dividendPlaces,
                       (15 - kDigitPitch * quotientPlaces) / 2 + 3);
}

DivisionSheet PlaceDivision(const std::string& dividend, int32_t divisor, int start,
                            int problemRow) {
  DivisionSheet sheet;
  sheet.dividend = dividend;
  sheet.divisor = divisor;
  sheet.divisorDigits = DigitCount(divisor);
  sheet.problemRow = problemRow;
  sheet.start = start;
  const int length = static_cast<int>(dividend.size());
  sheet.firstQuotient =
      sheet.start + kDigitPitch * (length + sheet.divisorDigits) + 2 * kDigitPitch;

  const int d = sheet.divisorDigits;
  int64_t partial = 0;
  for (int i = 0; i < d && i < length; ++i) partial = partial * 10 + (dividend[i] - '0');
  // 1234 : 25 takes 123, as 12 is too small. The length test keeps dividend[d] from being read
  // past the end.
  sheet.firstHasDivisorDigits = partial >= divisor || d >= length;
  sheet.firstTaken = sheet.firstHasDivisorDigits ? d : d + 1;
  if (!sheet.firstHasDivisorDigits) partial = partial * 10 + (dividend[d] - '0');

  const int firstUnits = sheet.start + kDigitPitch * sheet.firstTaken - 1;
  for (int taken = sheet.firstTaken; taken <= length; ++taken) {
    DivisionStep step;
    step.taken = taken;
    step.partial = static_cast<int32_t>(partial);
    step.digit = static_cast<int>(partial / divisor);
    step.product = step.digit * divisor;
    step.remainder = step.partial - step.product;
    step.units = firstUnits + kDigitPitch * (taken - sheet.firstTaken);
    sheet.steps.push_back(step);
    // 123 leaves 23, so the next partial dividend is 234. A remainder below the divisor keeps each
    // digit at most 9.
    if (taken < length) partial = int64_t{step.remainder} * 10 + (dividend[taken] - '0');
  }
  return sheet;
}

}  // namespace teacher
