#include "probability/lotto_rows.h"

#include <utility>

#include "platform/random.h"

namespace probability {

LottoRow DrawLottoRow() {
  std::array<int, kLottoBalls> urn;
  for (int i = 0; i < kLottoBalls; ++i) urn[i] = i + 1;
  LottoRow row;
  for (int q = 1; q <= kRowNumbers; ++q) {
    // The drawn ball changes places with the last undrawn one, so the undrawn balls
    // stay together at the front.
    const int last = kLottoBalls - q;
    const int drawn = platform::Random(last + 1);
    row[q - 1] = urn[drawn];
    std::swap(urn[drawn], urn[last]);
  }
  return row;
}

int CountMatches(const LottoRow& a, const LottoRow& b) {
  int matches = 0;
  for (int x : a)
    for (int y : b) matches += x == y ? 1 : 0;
  return matches;
}

void SortRow(LottoRow& row) {
  for (int i = 0; i < kRowNumbers - 1; ++i) {
    int smallest = i;
    for (int j = i + 1; j < kRowNumbers; ++j)
      if (row[j] < row[smallest]) smallest = j;
    if (smallest > i) std::swap(row[i], row[smallest]);
  }
}

}  // namespace probability
