// The settings fields for the largest operands, shared by the single and chain problems.
#pragma once

#include "arithmetic/operators.h"

namespace arithmetic {

// MaxPlus in a 3-digit field at column, row, read again until it is at least 25; the
// status line names the range. False for Esc.
bool AskMaxPlus(int column, int row, int& maxPlus);

// MaxMal in a 2-digit field at column, row, read again until it lies in
// 10..HighestMaxMal(maxPlus). False for Esc.
bool AskMaxMal(int column, int row, int maxPlus, int& maxMal);

}  // namespace arithmetic
