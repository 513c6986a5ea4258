// The answer field of the unit conversions: a decimal number typed with "." or ",".
#pragma once

#include <string>
#include <string_view>

namespace quantities {

// A light-grey field of width places at column, row with unitText behind it in yellow.
// Takes digits and one point ("," counts as "."), Backspace, and Enter once something is
// typed. The field then shows the normalised text and the unit in yellow, on black, and
// the normalised text is returned (as NormalizeDecimalText gives it).
std::string ReadMeasureAnswer(int column, int row, int width, std::string_view unitText);

}  // namespace quantities
