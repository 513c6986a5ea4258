// Numbers as screen text, and the one rounding rule of the suite.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// The nearest whole number; halves go away from zero (2.5 -> 3, -2.5 -> -3). Beyond the
// range of int64_t the nearest end of it; NaN gives 0.
int64_t RoundHalfAway(double value);

// Hundredths of the value, rounded as above on its shortest decimal text (the one that
// reads back as the same double), so 2.345 gives 235 though its double lies below it.
// Beyond int64_t the nearest end of it; NaN gives 0.
int64_t RoundHalfAwayToHundredths(double value);

// The number right-aligned in at least width columns (never cut).
std::string Num(long long value, int width);

// The real number with the given count of decimals (rounded as above), right-aligned in
// at least width columns; no decimal point when decimals is 0 (at most 18 are written).
// A number too large for that many decimals in an int64_t is written in full (1e300 as 1
// and 300 zeros); infinities and NaN as "inf", "-inf" and "nan".
std::string Fixed(double value, int width, int decimals);

// A duration as minutes right-aligned in two columns, ":" and two-digit seconds
// (100 -> " 1:40"); fractions of a second are dropped.
std::string MinutesAndSeconds(double seconds);

}  // namespace kit
