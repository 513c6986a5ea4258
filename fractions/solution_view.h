// The worked solution drawn as one row of stacked fractions joined by "=".
#pragma once

#include <vector>

#include "fractions/teacher_problems.h"

namespace fractions {

// Colours of a drawn chain: the fractions, the operators and the "=" between the links.
struct ChainColours {
  int fraction, op, equals;
};

// The worked solution of first op second with its bars on row, the first fraction at
// startColumn + 4; a division's fractions have no margin beside their terms. Each link
// after the first follows a "=" one column after the last bar.
void ShowWorkedSolution(const Fraction& first, const Fraction& second, int operation,
                        int startColumn, int row, const ChainColours& colours);

}  // namespace fractions
