// What the divisor and multiple screens compute: divisor pairs, Euclid's steps and the
// places of a multiple set's numbers on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace divisors {

// A divisor up to the root and its complement.
struct DivisorPair {
  int32_t divisor = 0;
  int32_t complement = 0;
};

// The pairs of n >= 1 in increasing order of the smaller divisor; a square's root once,
// paired with itself.
std::vector<DivisorPair> DivisorPairs(int32_t n);
// The number of divisors the pairs make: two a pair, one for a root paired with itself.
int DivisorCount(const std::vector<DivisorPair>& pairs);

// One division with remainder: dividend = quotient * divisor + remainder.
struct EuclidStep {
  int32_t dividend = 0;
  int32_t divisor = 0;
  int32_t quotient = 0;
  int32_t remainder = 0;
};

// Euclid's algorithm on a, b >= 1 until the remainder is 0; the last divisor is the GCD.
std::vector<EuclidStep> EuclidSteps(int32_t a, int32_t b);

// A text of a multiple set placed at a screen column and row.
struct PlacedText {
  int column = 0;
  int row = 0;
  std::string text;
};

// The multiple set of c as ShowMultiples writes it from (column, row): "V(c) = {", then
// c * 1 .. c * 30, each followed by a blank, then ". . . }". Before a number the cursor
// beyond column 74 (before the end, beyond 73) goes on at column 11 two rows lower. Only
// where that would reach the frame or the status line: a number that would not end
// before column 80 moves on as well, its blank is left out at the frame, and below row 23
// the set ends with ". . . }" after the numbers that fit.
std::vector<PlacedText> MultipleSetLayout(int column, int row, int32_t c);

}  // namespace divisors
