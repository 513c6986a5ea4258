/*
 * Checks the arithmetic of the board directly and its screens through a scripted console. The
 * screen tests type keys and compare cells at fixed positions; since the balls fall at random,
 * they check exact text where it follows from the input and sums or searches elsewhere.
 */
#include "probability/galton_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"

namespace probability {
namespace {

using kit::testing::ExpectCells;

TEST(BinomialShares, ProductRule) {
  const std::vector<double> two = BinomialShares(2);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_DOUBLE_EQ(two[0], 0.25);
  EXPECT_DOUBLE_EQ(two[1], 0.5);
  EXPECT_DOUBLE_EQ(two[2], 0.25);
  const std::vector<double> sixteen = BinomialShares(16);
  ASSERT_EQ(sixteen.size(), 17u);
  EXPECT_DOUBLE_EQ(sixteen[0], 1.0 / 65536);
  EXPECT_DOUBLE_EQ(sixteen[8], 12870.0 / 65536);
  EXPECT_DOUBLE_EQ(sixteen[16], 1.0 / 65536);
  EXPECT_NEAR(std::accumulate(sixteen.begin(), sixteen.end(), 0.0), 1.0, 1e-12);
}

TEST(DropBalls, BinsFollowTheBinomialSharesWithinThreeSigma) {
  // The fixed seed makes the drawn counts the same on each run, so the test cannot fail now and
  // then by chance.
  platform::SeedRandom(11);
  for (int rows : {2, 3, 8, 16}) {
    const int balls = 20000;
    const std::vector<int> counts = DropBalls(rows, balls);
    const std::vector<double> shares = BinomialShares(rows);
    ASSERT_EQ(counts.size(), shares.size());
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), balls);
    for (size_t k = 0; k < counts.size(); ++k) {
      const double expected = balls * shares[k];
      const double sigma = std::sqrt(balls * shares[k] * (1 - shares[k]));
      // The extra 1 gives room to bins with tiny expectations: with 16 rows the outer bins expect
      // 0.31 balls with sigma 0.55, so up to 2 balls pass.
      EXPECT_NEAR(counts[k], expected, 3 * sigma + 1) << rows << " rows, bin " << k + 1;
    }
  }
}

// The keys hold no Esc, so the board goes on to ask for the next number, finds the script empty
// and leaves by the exception; the screen then shows the finished chart.
void RunUntilWaiting(platform::TestConsole& console, const std::string& keys) {
  console.Type(keys);
  EXPECT_THROW(GaltonBoard(), platform::ScriptExhausted);
}

TEST(GaltonScreen, ThreeRowsTwentyThousandBalls) {
  platform::TestConsole console;
  // 65537 balls are beyond the field's number, 20001 beyond the board: both asked again.
  RunUntilWaiting(console, "3\r65537\r20001\r20000\r");
  ExpectCells(console, {
                           {3, 5,
                            " V E R T E I L U N G  D E R  20000  K U G E L N   A U F   4"
                            "  F Ä C H E R ",
                            30},
                           {2, 20, "Fach:", 15},
                           {2, 23,
                            "Ideal:           12.5%            37.5%            37.5%"
                            "            12.5%",
                            31},
                           {2, 22, " relH:", 90},
                           {1, 25, "N e u e   E i n g a b e  .  .  .    oder   <ESC>", 15},
                           {3, 4, "Anzahl der Nagelreihen (2..16): "},
                       });
  double total = 0;
  // Four bars are 16 wide, so label k starts at column 17 * k + 2. Each label is off by at most
  // 0.05 from rounding, together 0.2, and the last 0.01 covers the floating-point sum.
  for (int k = 1; k <= 4; ++k) total += std::stod(console.Text(17 * k + 2, 22, 4));
  EXPECT_NEAR(total, 100, 0.21);
}

TEST(GaltonScreen, SixteenRowsNarrowLabels) {
  platform::TestConsole console;
  RunUntilWaiting(console, "16\r100\r");
  // Bars 3 wide: the outer bins' 0.0015 % show as 0 %, the middle one's 19.6 % as 20 %.
  EXPECT_EQ(console.Text(8, 23, 3), " 0%");
  EXPECT_EQ(console.Text(72, 23, 3), " 0%");
  EXPECT_EQ(console.Text(40, 23, 3), "20%");
  EXPECT_EQ(console.Text(8, 20, 3), "1  ");
}

TEST(GaltonScreen, OneBallIsOneBinOfAHundredPercent) {
  platform::TestConsole console;
  RunUntilWaiting(console, "2\r1\r");
  EXPECT_EQ(console.Text(2, 7, 4), "110%");
  // The bin the ball lands in is random, so the whole row is searched for the label.
  const std::string row = console.Row(22);
  EXPECT_NE(row.find("100.0%"), std::string::npos) << row;
  // Three bars are 22 wide, which puts the first label at column 25, index 23 in a text that
  // starts at column 2.
  EXPECT_EQ(console.Text(2, 23, 72).find("25.0%"), 23u);
}

TEST(GaltonScreen, EscLeavesAtEitherQuestion) {
  // The first script leaves at the rows, the second at the balls after a valid 5. GaltonBoard must
  // return by itself here, with no key left over.
  for (const char* keys : {"\x1b", "5\r\x1b"}) {
    platform::TestConsole console;
    console.Type(keys);
    GaltonBoard();
    EXPECT_EQ(console.KeysLeft(), 0u) << keys;
  }
}

}  // namespace
}  // namespace probability
