// The computing screens of the multiples menu: the multiple sets of two numbers with
// their intersection, and the LCM of two numbers with its proof.
#pragma once

#include <cstdint>

namespace divisors {

// The multiple set of c from (column, row) as MultipleSetLayout places it, in the current
// attribute.
void ShowMultiples(int column, int row, int32_t c);

void MultipleSetsScreen();
void LcmScreen();

}  // namespace divisors
