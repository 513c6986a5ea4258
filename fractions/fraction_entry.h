// A fraction on the screen as numerator, bar and denominator stacked on three rows:
// shown, read in two entry fields, or edited with the arrows between the two fields.
// Positions are columns and rows of the current window. What the pupil types is kept
// in 32-bit terms, so a typed 65538 stays 65538.
#pragma once

#include "fractions/fraction.h"

namespace fractions {

// A bar of width + 2 (at most 7) at (column, row + 1), then the numerator read at
// (column + 1, row) and the denominator at (column + 1, row + 2), width wide each.
// value is not set; a zero denominator is taken as it is.
void ReadFraction(int column, int row, int width, LongFraction& f);

// The bar at (column, row), 2 * margin + the longer term's width (at most 9), with the
// terms right-aligned above and below it from column + margin. Returns the column
// right after the bar.
int ShowFraction(int column, int row, int margin, const Fraction& f);

// A bar of width (at most 10) at (column, row) in white; the numerator field on the row
// above, the denominator field below. Digits (at most width, and at most 9), Backspace,
// Enter once a field holds a digit, Up and Down to the other field. Enter in the
// numerator moves on while the denominator is empty, and otherwise ends the entry.
void EditFraction(int row, int column, int width, LongFraction& f);

// EditFraction for the teacher: first "Bitte   e i n g e b e n  . . .  ↓ ↑  [<┘]" on the
// status line; the bar and the fields left stand in the attribute current on entry, and
// Esc ends the entry at any time. False for Esc (f unchanged).
bool EditFractionEsc(int row, int column, int width, LongFraction& f);

}  // namespace fractions
