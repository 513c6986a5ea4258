// Decimal numbers as texts, compared exactly rather than as reals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quantities {

// The canonical form of a text of digits with at most one point: leading zeros go, a
// zero is put in front of an empty text or a leading point; with a point, trailing zeros
// go and then a point left at the end (00012.500 -> 12.5, .5 -> 0.5, 000 -> 0, 12. -> 12).
std::string NormalizeDecimalText(std::string_view text);

// amount / 10^decimals as an exact, normalised decimal text (amount >= 0):
// 3250 with 3 decimals -> 3.25.
std::string ScaledDecimalText(int64_t amount, int decimals);

}  // namespace quantities
