// The power training: 16 timed problems asking the value, the exponent or the base.
#pragma once

#include "kit/problem_grid.h"

namespace powers {

constexpr int kPowerProblems = 16;

// Two columns of eight from (10, 8); the mark stands 15 columns right of the base.
inline constexpr kit::ProblemGrid kPowerGrid{
    {/*firstColumn=*/10, /*columnStep=*/40, /*firstRow=*/8, /*lastRow=*/22, /*rowStep=*/2},
    {/*rightOffset=*/15, "Richtig", /*wrongOffset=*/15, " f (", ") "}};

void PowerTraining();

}  // namespace powers
