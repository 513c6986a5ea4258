// The routines the simulations share: wheel fields, lotto rows, durations and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "probability/duration.h"
#include "probability/frequency_chart.h"
#include "probability/lotto_rows.h"
#include "probability/wheel.h"

namespace probability {
namespace {

TEST(FindField, HalvingSearchOverTheRanges) {
  const Wheel wheel{10, {3, 4, 10}};  // 1-3, 4-4, 5-10
  const int expected[] = {0, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3};
  for (int sector = 1; sector <= 10; ++sector)
    EXPECT_EQ(FindField(wheel, sector), expected[sector]) << sector;
  // 24 fields of one sector each but the last.
  Wheel wide{1000, {}};
  for (int k = 1; k <= 23; ++k) wide.lastSector.push_back(k);
  wide.lastSector.push_back(1000);
  for (int sector = 1; sector <= 23; ++sector) EXPECT_EQ(FindField(wide, sector), sector);
  EXPECT_EQ(FindField(wide, 24), 24);
  EXPECT_EQ(FindField(wide, 1000), 24);
  EXPECT_DOUBLE_EQ(wide.Ideal(24), 0.977);
  EXPECT_DOUBLE_EQ(wheel.Ideal(2), 0.1);
}

TEST(LottoRows, DrawnRowsAreSixDifferentNumbersAndUniform) {
  platform::SeedRandom(7);
  std::vector<int> seen(kLottoBalls + 1, 0);
  constexpr int kRows = 49000;
  for (int i = 0; i < kRows; ++i) {
    const LottoRow row = DrawLottoRow();
    const std::set<int> numbers(row.begin(), row.end());
    ASSERT_EQ(numbers.size(), 6u);
    ASSERT_GE(*numbers.begin(), 1);
    ASSERT_LE(*numbers.rbegin(), kLottoBalls);
    for (int n : row) ++seen[n];
  }
  // Each number in 6/49 of the rows: 6000 expected, sigma about 72.
  for (int n = 1; n <= kLottoBalls; ++n) EXPECT_NEAR(seen[n], 6000, 4 * 72) << n;
}

TEST(LottoRows, CountMatchesAndSortRow) {
  EXPECT_EQ(CountMatches({1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}), 6);
  EXPECT_EQ(CountMatches({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}), 0);
  EXPECT_EQ(CountMatches({49, 17, 3, 22, 8, 31}, {3, 31, 40, 41, 42, 43}), 2);
  LottoRow row{49, 17, 3, 22, 3, 1};
  SortRow(row);
  EXPECT_EQ(row, (LottoRow{1, 3, 3, 17, 22, 49}));
}

TEST(ShowDuration, HoursMinutesSeconds) {
  const struct {
    double seconds;
    const char* shown;  // columns 10..29 of row 5
  } cases[] = {
      {3725, "   1 h  2 min       "}, {0.4, "             < 1 s  "},
      {59.9, "              59 s  "}, {61, "        1 min  1 s  "},
      {7200, "   2 h              "}, {360000, " 100 h              "},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    ShowDuration(10, 5, c.seconds);
    EXPECT_EQ(console.Text(10, 5, 20), c.shown) << c.seconds;
  }
  platform::TestConsole console;
  ShowDuration(10, 5, 3725);
  EXPECT_EQ(console.Attr(13, 5), 11);
  EXPECT_EQ(console.Attr(15, 5), 15);
}

TEST(FrequencyLabel, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(FrequencyLabel(6.25, 5), " 6.3");
  EXPECT_EQ(FrequencyLabel(100.0 / 16, 12), " 6.3");
  EXPECT_EQ(FrequencyLabel(12.5, 4), "13");
  EXPECT_EQ(FrequencyLabel(0.0015, 3), " 0");
  EXPECT_EQ(FrequencyLabel(100, 12), "100.0");
  EXPECT_EQ(BarWidth(1, 72, 12), 12);
  EXPECT_EQ(BarWidth(12, 72, 12), 5);
  EXPECT_EQ(BarWidth(13, 72, 12), 4);
  EXPECT_EQ(BarWidth(24, 72, 12), 2);
  EXPECT_EQ(BarWidth(3, 70, 0), 22);
  EXPECT_EQ(BarWidth(17, 70, 0), 3);
}

}  // namespace
}  // namespace probability
