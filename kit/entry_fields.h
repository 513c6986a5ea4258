// Numeric entry fields. Each draws itself at column, row of the current window, reads
// keys without echo and shows only what it accepts; every other key is ignored,
// extended keys included. A text that is no number of the field's type (empty, too big)
// is refused: the field is drawn again and read again. Width is at most 14.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// Digits, Backspace, Enter and Esc. Returns true for Esc; value then holds what the
// typed part gave (0 when it is no number) and is to be ignored.
bool ReadNumberField(int column, int row, int width, int16_t& value);
bool ReadLongField(int column, int row, int width, int32_t& value);

// Digits, "-", Backspace and Enter. A firstChar other than a blank is preset as the first
// typed character; a preset "+" or "-" does not use up a digit place.
void ReadSignedField(int column, int row, int width, char firstChar, int32_t& value);
void ReadSignedField(int column, int row, int width, int32_t& value);

// Digits, one ".", a leading "-", Backspace and Enter, between ">" and "<".
void ReadDecimalField(int column, int row, int width, double& value);

// The whole number of a typed text: an optional sign and at least one digit, within
// min..max. Returns false for anything else.
bool ParseWholeNumber(const std::string& text, int64_t min, int64_t max, int64_t& value);
// The real number of a typed text: an optional "-", digits, and optionally "." and digits.
bool ParseDecimalNumber(const std::string& text, double& value);
// The typed decimal text as the field shows it at the end: trailing zeros after a point
// dropped, then a point left at the end (2.50 -> 2.5, 3.0 -> 3).
std::string CleanedDecimalText(const std::string& text);

}  // namespace kit
