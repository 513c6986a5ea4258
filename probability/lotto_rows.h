// Lotto rows "6 aus 49": drawing, comparing and sorting them.
#pragma once

#include <array>

namespace probability {

constexpr int kLottoBalls = 49;
constexpr int kRowNumbers = 6;

using LottoRow = std::array<int, kRowNumbers>;

// Six different numbers out of 1..49 in drawing order, from an urn that stays a
// permutation of 1..49 (every 6-subset equally likely), with the program's random numbers.
LottoRow DrawLottoRow();

// The number of pairs (i, j) with a[i] == b[j]: for rows without repeated numbers, the
// numbers they share.
int CountMatches(const LottoRow& a, const LottoRow& b);

// Ascending, by selection sort.
void SortRow(LottoRow& row);

}  // namespace probability
