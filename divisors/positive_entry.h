// Entry fields that take only numbers above 0: any other number is refused with a
// message and the same field is read again.
#pragma once

#include <cstdint>
#include <functional>

#include "kit/inline_controls.h"

namespace divisors {

// Reads ReadSignedField(column, row, width) until the number is above 0; refuse shows
// why after every other number.
int32_t ReadPositiveNumber(int column, int row, int width, const std::function<void()>& refuse);

// Blinking "Fehler: Eingegebene Zahl muß positiv sein !!" at (2, 25); the rest of the row
// is cleared in white on black.
void RefuseOnStatusLine();

// "Zahl muß  p o s i t i v  sein !" at column, row in look, then the attribute after.
std::function<void()> RefusalAt(int column, int row, kit::InlineControl look, int after);

// "E i n g a b e  von  zwei  maximal  9-stelligen Zahlen." at (10, 8) in white, then
// "1. Z a h l :" and "2. Z a h l :" on row 10, each number read until it is above 0 with
// the refusal on the status line, which is cleared after each.
void ReadNumberPair(int32_t& a, int32_t& b);

}  // namespace divisors
