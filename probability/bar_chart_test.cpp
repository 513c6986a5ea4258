#include "probability/bar_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace probability {
namespace {

using platform::Repeated;

TEST(ScaleTop, TenPercentAboveTheLargestTenth) {
  const struct {
    ChartData chart;
    int top;
  } cases[] = {
      {{0.23}, 30},
      {{0.5}, 60},
      {{0.95}, 100},
      {{1.0}, 110},
      {{0.7}, 80},
      {{0.1, 0.3}, 40},
      {{0, 0}, 10},
      {{0.0999999}, 10},
      // 0.1 + 0.2 lies a little above 0.3; 0.69999999999 is 0.7 within the tolerance.
      {{0.1 + 0.2}, 40},
      {{0.69999999999}, 80},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleTop(c.chart), c.top) << c.chart[0];
}

TEST(BarHalfRows, RoundsHalvesUp) {
  EXPECT_EQ(BarHalfRows(0.5, 60, 12), 20);    // 40 half rows per unit
  EXPECT_EQ(BarHalfRows(0.0125, 60, 12), 1);  // 0.5 half rows
  EXPECT_EQ(BarHalfRows(0.012, 60, 12), 0);   // 0.48
  EXPECT_EQ(BarHalfRows(1.0, 110, 12), 22);   // 21.8
  EXPECT_EQ(BarHalfRows(0, 10, 12), 0);
}

class BarChartTest : public ::testing::Test {
 protected:
  platform::TestConsole console;
  std::string Glyphs(const std::string& glyph, int count) { return Repeated(glyph, count); }
};

TEST_F(BarChartTest, HalfBarOfTwelveRows) {
  // y = 0.5: scale top 60, 20 half rows: the upper half on the base row, nine full
  // rows, a lower half, caps on the grid row above each full-row top.
  DrawBarChart({0.5}, 19, 7, 12, 3, 14);
  EXPECT_EQ(console.Text(7, 19, 5), "┼▀▀▀┼");
  EXPECT_EQ(console.Attr(8, 19), 14);
  EXPECT_EQ(console.Attr(7, 19), 7);
  for (int row = 18; row >= 10; --row) {
    EXPECT_EQ(console.Text(8, row, 3), "███") << row;
    EXPECT_EQ(console.Attr(8, row), 14) << row;
  }
  EXPECT_EQ(console.Text(8, 9, 3), "▄▄▄");
  EXPECT_EQ(console.Attr(8, 9), 14);
  EXPECT_EQ(console.Text(8, 8, 3), "┼┼┼");  // the lower half carries no cap
  EXPECT_EQ(console.Text(8, 7, 3), "┼┼┼");
  kit::testing::ExpectCells(console, {
                                         {2, 7, " 60%", 15},
                                         {2, 13, " 30%", 15},
                                         {4, 19, "0%", 15},
                                         {2, 21, "1 LE = 5.00%", 15},
                                         {8, 20, "1", 15},
                                     });
}

TEST_F(BarChartTest, HalfAndFullRowTops) {
  // Scale top 30 in 12 rows: 80 half rows per unit. 0.2 gives 16 half rows (a lower half
  // on top), 0.1875 gives 15 (a full row on top, capped), 0 a flat line in grey.
  DrawBarChart({0.2, 0.1875, 0.0}, 19, 7, 12, 2, 10);
  EXPECT_EQ(console.Text(7, 19, 10), "┼▀▀┼▀▀┼──┼");
  EXPECT_EQ(console.Attr(14, 19), 7);
  for (int row = 18; row >= 12; --row) EXPECT_EQ(console.Text(8, row, 5), "██┼██") << row;
  EXPECT_EQ(console.Text(7, 11, 10), "┼▄▄┼┴┴┼┼┼┼");
  EXPECT_EQ(console.Attr(8, 11), 10);
  EXPECT_EQ(console.Attr(11, 11), 7);
  EXPECT_EQ(console.Text(7, 10, 10), "┼┼┼┼┼┼┼┼┼┼");
}

TEST_F(BarChartTest, TwentyFourBarsOfWidthTwo) {
  ChartData chart(24, 1.0 / 24);
  DrawBarChart(chart, 19, 7, 12, 2, 14);
  // Grid 24 * 3 + 1 = 73 columns on rows 7..19.
  for (int row = 7; row <= 18; ++row) EXPECT_EQ(console.Text(7, row, 1), "┼") << row;
  EXPECT_EQ(console.Text(79, 7, 1), "┼");
  EXPECT_EQ(console.Text(80, 7, 1), " ");
  EXPECT_EQ(console.Text(2, 7, 4), " 10%");
  // Bars at 8, 11, 14, ...; the units digits of their numbers under them.
  EXPECT_EQ(console.Text(7, 20, 73),
            " 1  2  3  4  5  6  7  8  9  0  1  2  3  4  5  6  7  8  9  0  1  2  3  4  ");
  EXPECT_EQ(console.Text(8, 19, 5), "▀▀┼▀▀");
  // Tens digits under bars 10 and 20 (columns 35 and 65), beside "1 LE =".
  EXPECT_EQ(console.Text(2, 21, 12), "1 LE = 0.83%");
  EXPECT_EQ(console.Text(35, 21, 1), "1");
  EXPECT_EQ(console.Text(65, 21, 1), "2");
  EXPECT_EQ(console.Text(36, 21, 29), std::string(29, ' '));
  EXPECT_EQ(console.Attr(35, 21), 15);
}

TEST_F(BarChartTest, AllZeroGivesScaleTopTenAndFlatBars) {
  DrawBarChart({0, 0, 0}, 19, 7, 12, 5, 14);
  EXPECT_EQ(console.Text(2, 7, 4), " 10%");
  EXPECT_EQ(console.Text(2, 13, 4), "  5%");
  EXPECT_EQ(console.Text(7, 19, 19), "┼─────┼─────┼─────┼");
  EXPECT_EQ(console.Text(8, 18, 5), "┼┼┼┼┼");
  EXPECT_EQ(console.Text(2, 21, 12), "1 LE = 0.83%");
}

TEST_F(BarChartTest, FullBarReachesBelowTheScaleTop) {
  // y = 1: scale top 110, 21.8 -> 22 half rows: full rows up to 9, a lower half on 8.
  DrawBarChart({1.0}, 19, 7, 12, 12, 14);
  EXPECT_EQ(console.Text(2, 7, 4), "110%");
  EXPECT_EQ(console.Text(2, 13, 4), " 55%");
  EXPECT_EQ(console.Text(8, 9, 12), Glyphs("█", 12));
  EXPECT_EQ(console.Text(8, 8, 12), Glyphs("▄", 12));
  EXPECT_EQ(console.Text(8, 7, 12), Glyphs("┼", 12));
  EXPECT_EQ(console.Text(2, 21, 12), "1 LE = 9.17%");
}

TEST_F(BarChartTest, DivisorClassFormColoursAndNoBarNumbers) {
  // On a grey panel: labels white on the label background, grid, caps and flat lines
  // black, bars light green.
  platform::Screen().SetAttribute(0x70);
  DrawBarChart({0.5, 0.0}, 16, 7, 12, 5, 7, 0, 10);
  kit::testing::ExpectCells(console, {
                                         {2, 4, " 60%", 0x7F},
                                         {4, 16, "0%", 0x7F},
                                         {2, 18, "1 LE = 5.00%", 0x7F},
                                         {7, 16, "┼▀▀▀▀▀┼─────┼", 0x70},
                                         {8, 16, "▀", 0x7A},
                                         {8, 15, "█", 0x7A},
                                         {8, 6, "▄", 0x7A},
                                         {14, 16, "─", 0x70},
                                     });
  EXPECT_EQ(console.Text(7, 17, 13), std::string(13, ' '));  // no bar numbers
  EXPECT_EQ(console.screen().attribute(), 0x70);             // the caller's attribute back
}

TEST_F(BarChartTest, PositionsCountInTheCurrentWindow) {
  platform::Screen().SetWindow(2, 4, 79, 23);
  DrawBarChart({0.0}, 16, 7, 12, 2, 0, 0, 10);
  EXPECT_EQ(console.Text(8, 19, 4), "┼──┼");
  EXPECT_EQ(console.Text(3, 7, 4), " 10%");
}

TEST(RepeatChar, NothingForNoCount) {
  platform::TestConsole console;
  platform::Screen().MoveCursor(1, 1);
  RepeatChar('x', 0, 4);
  RepeatChar('y', -3, 4);
  EXPECT_EQ(console.Text(1, 1, 2), "  ");
  RepeatChar('z', 2, 4);
  EXPECT_EQ(console.Text(1, 1, 3), "zz ");
  EXPECT_EQ(console.Attr(1, 1), 4);
}

}  // namespace
}  // namespace probability
