#include "probability/row_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace probability {
namespace {

// The shares of rows with 0..6 correct numbers: C(6, k) C(43, 6 - k) / C(49, 6).
double HypergeometricShare(int k) {
  auto choose = [](int n, int r) {
    double c = 1;
    for (int i = 1; i <= r; ++i) c = c * (n - r + i) / i;
    return c;
  };
  return choose(6, k) * choose(43, 6 - k) / choose(49, 6);
}

TEST(HypergeometricShare, TheKnownChances) {
  // In percent, to the digits given: within half a unit of the last one.
  const struct {
    double percent, halfUnit;
  } chances[] = {{43.596, 5e-4}, {41.302, 5e-4}, {13.238, 5e-4},   {1.765, 5e-4},
                 {0.097, 5e-4},  {0.0018, 5e-5}, {0.0000072, 5e-8}};
  for (int k = 0; k <= 6; ++k)
    EXPECT_NEAR(100 * HypergeometricShare(k), chances[k].percent, chances[k].halfUnit) << k;
}

// Ten million rows with a fixed seed: each count within four binomial standard
// deviations of its expectation (for 6 correct: 0.7 expected, at most a few).
void ExpectHypergeometric(const MatchCounts& counts, int64_t rows) {
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}), rows);
  for (int k = 0; k <= 6; ++k) {
    const double p = HypergeometricShare(k);
    const double expected = rows * p;
    const double sigma = std::sqrt(rows * p * (1 - p));
    EXPECT_NEAR(static_cast<double>(counts[k]), expected, 4 * sigma + 2) << k << " correct";
  }
}

TEST(SimulateRows, TenMillionRowsOnOneThreadFollowTheHypergeometricShares) {
  ExpectHypergeometric(SimulateRows(10'000'000, 20270102, 1), 10'000'000);
}

TEST(SimulateRows, TenMillionRowsOnFourThreadsFollowTheHypergeometricShares) {
  ExpectHypergeometric(SimulateRows(10'000'000, 4711, 4), 10'000'000);
}

TEST(SimulateRows, ThreadsShareTheRowsAndTheSeedFixesTheResult) {
  for (int64_t rows : {int64_t{0}, int64_t{1}, int64_t{999}, kRowsForThreads + 7}) {
    for (int threads : {1, 3, 15}) {
      const MatchCounts counts = SimulateRows(rows, 99, threads);
      EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}), rows)
          << rows << " rows, " << threads << " threads";
      EXPECT_EQ(SimulateRows(rows, 99, threads), counts);
    }
  }
  EXPECT_NE(SimulateRows(100000, 1, 1), SimulateRows(100000, 2, 1));
}

TEST(SimulateRows, OneThreadYieldsBetweenSlices) {
  int yields = 0;
  const int64_t rows = 3 * kRowsPerSlice + 5;
  const MatchCounts counts = SimulateRows(rows, 5, 1, [&yields] { ++yields; });
  EXPECT_EQ(yields, 3);
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}), rows);
  // Slicing does not change the rows drawn.
  EXPECT_EQ(SimulateRows(rows, 5, 1), counts);
}

TEST(RowGenerator, JumpedStreamsDiffer) {
  RowGenerator a(7), b(7);
  EXPECT_EQ(a.Next(), b.Next());
  b.Jump();
  int same = 0;
  for (int i = 0; i < 1000; ++i) same += a.Next() == b.Next() ? 1 : 0;
  EXPECT_EQ(same, 0);
}

}  // namespace
}  // namespace probability
