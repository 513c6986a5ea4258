// The result of a written (column) problem in the trainings: typed from the units place
// leftwards at the digit pitch and marked digit by digit.
#pragma once

#include <string>
#include <string_view>

namespace arithmetic {

// Reads a result with its units place at column, row: digits go leftwards, Backspace
// takes back the last one, Enter ends the entry (also before any digit), every other key
// is ignored, Esc included. Returns all places from the left, the untyped high places as
// '0'; places are cut as teacher::LeftwardDigits cuts them (at most 10, none left of the
// window).
std::string ReadAnswerDigits(int column, int row, int places);

// How many digits of an answer are wrong: both texts lose their leading '0's, then the
// k-th character of the correct text is compared with the k-th one typed, both read
// from the left; a character missing from the answer and every character typed beyond
// the correct text's length is one mismatch. 0 means the answer is right.
int CountMismatches(std::string_view typed, std::string_view correct);

// The bar at (3, 5) that explains the entry: " Korrektur mit  [<-]  ...  <RET> " of the
// column problems, or the division's, whose quotient digits may also be typed over.
enum class CorrectionLegend { kColumns, kDivision };
void DrawCorrectionLegend(CorrectionLegend legend = CorrectionLegend::kColumns);

}  // namespace arithmetic
