// The lotto simulation "6 aus 49": many random ticket rows checked against a winning
// row, with a self-measured speed, run-time estimates, a money editor and a balance.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "probability/row_simulation.h"

namespace probability {

// Money in whole cents: the price of a row and the prizes for 3, 4, 5 and 6 correct.
struct LottoMoney {
  int64_t stake = 100;
  std::array<int64_t, 4> prizes = {500, 10000, 1000000, 100000000};
};

// Counts the given number of random ticket rows.
using RowCounter = std::function<MatchCounts(int64_t rows)>;

// The rows counted on every processor with the program's random numbers; on one
// processor the screen is kept alive between slices.
MatchCounts CountRandomRows(int64_t rows);

// The screens of the simulation until Esc; rows are counted by countRows.
void LottoSimulation(const RowCounter& countRows);
void LottoSimulation();

// The money editor on its green panel: Up, Down and Enter move between the stake, the
// four prizes and OKAY; typed amounts within their limits are taken, rounded to cents.
// Enter on OKAY ends it (true), Esc leaves it (false).
bool MoneyEditor(LottoMoney& money);

// The balance of the stakes of the rows and the prizes paid.
void ShowBalance(const LottoMoney& money, const MatchCounts& counts, int64_t rows);

// The whole-DM amount of cents, rounded half away from zero.
int64_t WholeMarks(int64_t cents);

}  // namespace probability
