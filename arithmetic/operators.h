// The four operators of the arithmetic trainings and their screen texts.
#pragma once

namespace arithmetic {

constexpr int kPlus = 1;
constexpr int kMinus = 2;
constexpr int kTimes = 3;
constexpr int kDivide = 4;

// " + ", " - ", " * ", " : " for kPlus .. kDivide.
const char* OperatorText(int op);
// first op second; a division is whole-number division.
int Apply(int first, int op, int second);
inline bool IsPlusOrMinus(int op) {
  return op == kPlus || op == kMinus;
}

// The operands a training may use: MaxPlus for plus and minus, MaxMal for times and divide.
struct OperandLimits {
  int maxPlus = 50;
  int maxMal = 12;
};

constexpr int kLowestMaxPlus = 25;
constexpr int kHighestMaxPlus = 999;
constexpr int kLowestMaxMal = 10;
// The largest MaxMal that goes with a MaxPlus: min(MaxPlus div 2, 25).
int HighestMaxMal(int maxPlus);

// The largest i with 1 <= i < bound, i < sqrt(n) + 1 and i dividing n; 1 when there is
// none (n >= 1).
int LargestSmallDivisor(int n, int bound);

}  // namespace arithmetic
