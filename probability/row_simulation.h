// Checking many random lotto ticket rows against a winning row: how many rows had 0..6
// correct numbers. The heavy work of the lotto simulation, spread over the processors.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace probability {

// Rows with 0, 1, ..., 6 correct numbers.
using MatchCounts = std::array<int64_t, 7>;

// The most rows one run checks.
constexpr int64_t kMostRows = 999'999'999;
// Runs of fewer rows stay on one thread: starting threads would take longer.
constexpr int64_t kRowsForThreads = 1 << 20;
// A run on one thread hands control back (yield) after every slice of this many rows.
constexpr int64_t kRowsPerSlice = 1 << 21;

// A generator stream of its own: xoshiro256**, seeded through SplitMix64; Jump() moves
// it on by 2^128 draws, so streams started from one seed never overlap.
class RowGenerator {
 public:
  explicit RowGenerator(uint64_t seed);
  uint64_t Next();
  void Jump();

 private:
  uint64_t s_[4];
};

// The correct numbers of one random ticket row (a uniform 6-subset of 1..49) against
// any fixed winning row, from one 64-bit draw.
int RowMatches(RowGenerator& generator);

// The counts of rows random ticket rows, on threads threads (one for runs below
// kRowsForThreads); thread t draws from the stream of seed jumped t times. On one thread,
// yield is called between slices of kRowsPerSlice rows.
MatchCounts SimulateRows(int64_t rows, uint64_t seed, int threads,
                         const std::function<void()>& yield = {});

}  // namespace probability
