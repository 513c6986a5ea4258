// Numbers on the column worksheet: one digit every kDigitPitch columns, so that digits of
// equal place value stand in one screen column.
#pragma once

#include <string_view>

namespace teacher {

constexpr int kDigitPitch = 3;
// The longest digit text a worksheet holds.
constexpr int kMaxDigitText = 10;
// One delay unit of WriteSpacedDigits in milliseconds.
constexpr int kDelayUnitMs = 25;

// Writes text (cut to its first 10 characters) at the digit pitch in the current attribute.
// Leftwards: the last character goes to column, each one before it a pitch further left,
// written from the last to the first; the cells between are not touched. Otherwise from
// column on each character follows two blanks, so character i (from 1) lands on
// column + 3i - 1. Waits delayUnits * 25 ms after each character. Characters that would
// stand left of the window are left out.
void WriteSpacedDigits(int column, int row, bool leftwards, int delayUnits, std::string_view text);

}  // namespace teacher
