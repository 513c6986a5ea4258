// Small pieces of the column worksheet: rules, blank runs, padded digit texts.
#pragma once

#include <string>

namespace teacher {

// count '─' (at least none).
std::string Rule(int count);
// count blanks (at least none).
std::string Blanks(int count);
// text with filler in front up to width characters.
std::string PadLeft(const std::string& text, int width, char filler);
// The decimal digits of a non-negative number.
int DigitCount(long long value);

}  // namespace teacher
