// Written multiplication: the random problems, the exact product of long factors and where
// a problem stands on the teacher's worksheet.
#pragma once

#include <cstdint>
#include <string>

#include "teacher/teacher_frame.h"

namespace teacher {

struct MultiplicationProblem {
  int32_t multiplicand = 0;
  int32_t multiplier = 0;
  int32_t product = 0;
  std::string multiplicandText, multiplierText, productText;
};

// A uniform number with exactly digits digits (1..9), drawn and drawn again until it has them.
int32_t DrawWithDigits(int digits);

// multiplicand: a digits (2..5); multiplier: 2..9 for b = 1, else b digits (2..4). The
// largest product, 99999 * 9999, fits 32 bits.
MultiplicationProblem MakeMultiplication(int a, int b);

// The exact product of two digit strings, partial product by partial product and column
// by column: up to 16 digits for two 8-digit factors. No leading zeros.
std::string MultiplyDigitStrings(const std::string& multiplicand, const std::string& multiplier);

// One problem on the worksheet (panel positions). The multiplicand stands rightwards from
// left, "  *" after it, then the multiplier; the numbers are a, b and the product digits
// of the mode's layout.
struct MultiplicationSheet {
  int a = 0, b = 0;
  int type = 1;    // schema type 1..3
  int offset = 0;  // 0 for type 1, two pitches for types 2 and 3
  int width = 0;
  int problemRow = 0;  // T0; the markers stand one row above it
  int left = 0;

  int MarkerRow() const { return problemRow - 1; }
  int LineRow() const { return problemRow + 1; }  // T1
  int MultiplicandUnits() const;                  // uM
  int MultiplierUnits() const;                    // uN
  // Multi-digit multiplier: partial product k (1..b), the multiplier digit it uses (its
  // place from the left), its units column and the marker above that digit.
  int PartialRow(int k) const { return LineRow() + k; }
  int MultiplierPlace(int k) const;
  int PartialUnits(int k) const;
  int MultiplierMarker(int k) const;
  int SumLineRow() const { return LineRow() + b + 1; }
  int SumLineColumn() const { return left + offset - 2; }
  int ProductRow() const { return LineRow() + b + 2; }
  int ProductColumn() const;
  // One-digit multiplier: the product digit of multiplicand digit k (1..a, from the left)
  // and the marker above that digit.
  int DigitColumn(int k) const { return left + 3 * k - 1 + offset; }
  int MultiplicandMarker(int k) const { return left + 3 * k - 1; }
};

// The layout of mode for an a-digit by b-digit problem of schema type, width product places.
MultiplicationSheet LayOutMultiplication(Mode mode, int a, int b, int width, int type);
// The same problem with its multiplicand from column left on problemRow (the written
// training lays out its problems side by side).
MultiplicationSheet PlaceMultiplication(int a, int b, int width, int type, int left,
                                        int problemRow);

}  // namespace teacher
