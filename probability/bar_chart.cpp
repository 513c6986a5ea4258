/*
 * Draws the chart in text cells from back to front: the grid fills the whole area first, the scale
 * is written beside it, and the bars then overwrite the grid cells they cover. Heights are counted
 * in half rows, two to a text row. The scale top found from the largest value sets both the
 * percent labels and the bar heights, so the two agree. The shorter forms of DrawBarChart pack
 * their colours and hand over to the form that draws.
 */
#include "probability/bar_chart.h"

#include <algorithm>
#include <cmath>

#include "kit/number_format.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"

namespace probability {
namespace {

constexpr unsigned char kGridCross = 197;  // ┼
constexpr unsigned char kFlatLine = 196;   // ─
constexpr unsigned char kCap = 193;        // ┴
constexpr unsigned char kUpperHalf = 223;  // ▀
constexpr unsigned char kLowerHalf = 220;  // ▄
constexpr unsigned char kFullBlock = 219;  // █

// A value of ten times the largest share this close below a whole number counts as it,
// so that 0.7 (6.9999... tenths) gets the scale top 80.
constexpr double kTenthsTolerance = 1e-9;
// The bar numbers repeat their units digit; tens digits stand under bars 10, 20 and 30.
constexpr int kLastTensLabel = 3;

void RunAt(int column, int row, unsigned char character, int count, int colour) {
  kit::Write(kit::InlineAt(column, row));
  RepeatChar(character, count, colour);
}

// One grid column stands left of each bar and one closes the right edge: 3 bars of width 5 take 3
// * 6 + 1 = 19 columns.
void DrawChartGrid(int bars, int baseRow, int leftColumn, int height, int barWidth, int colour) {
  for (int row = baseRow - height; row <= baseRow; ++row)
    RunAt(leftColumn, row, kGridCross, bars * (barWidth + 1) + 1, colour);
}

// The scale top is a multiple of ten, so its half is exact. "1 LE" is the percentage one text row
// stands for: 60 over 12 rows gives 5.00.
void DrawChartScale(int scaleTop, int baseRow, int leftColumn, int height, int attribute) {
  using kit::InlineAt;
  kit::Write(kit::InlineAttr(attribute), InlineAt(leftColumn - 5, baseRow - height),
             kit::Num(scaleTop, 3), "%", InlineAt(leftColumn - 5, baseRow - height / 2),
             kit::Num(scaleTop / 2, 3), "%", InlineAt(leftColumn - 3, baseRow), "0%",
             InlineAt(leftColumn - 5, baseRow + 2),
             "1 LE =", kit::Fixed(static_cast<double>(scaleTop) / height, 5, 2), "%");
}

void DrawBar(int x, int baseRow, int barWidth, int halfRows, const ChartColours& colours) {
  if (halfRows <= 0) {
    RunAt(x, baseRow, kFlatLine, barWidth, colours.grid);
    return;
  }
  RunAt(x, baseRow, kUpperHalf, barWidth, colours.bar);
  RunAt(x, baseRow - 1, kCap, barWidth, colours.grid);
  // The base row has used up one half row. With 4 half rows, 3 are left: a full block on the next
  // row with a cap above it, then a lower half that overwrites that cap.
  int left = halfRows - 1;
  for (int row = baseRow - 1; left > 0; --row, left -= 2) {
    if (left == 1) {
      RunAt(x, row, kLowerHalf, barWidth, colours.bar);
    } else {
      RunAt(x, row, kFullBlock, barWidth, colours.bar);
      RunAt(x, row - 1, kCap, barWidth, colours.grid);
    }
  }
}

}  // namespace

void RepeatChar(unsigned char character, int count, int colour) {
  kit::Write(kit::InlineColour(colour));
  for (int i = 0; i < count; ++i) kit::WriteGlyph(character);
}

int ScaleTop(const ChartData& chart) {
  double largest = 0;
  for (double value : chart) largest = std::max(largest, value);
  // The floor plus one keeps the largest bar within the grid: at most 2 * height half rows, which
  // end as a lower half on the top grid row.
  const int tenths = static_cast<int>(std::floor(10 * largest + kTenthsTolerance));
  return 10 * (tenths + 1);
}

int BarHalfRows(double value, int scaleTop, int height) {
  // The 200 is 100 percent per unit times 2 half rows per text row; scale top 50 and height 12
  // give 48 half rows per unit.
  const double halfRowsPerUnit = 200.0 * height / scaleTop;
  return static_cast<int>(kit::RoundHalfAway(value * halfRowsPerUnit));
}

void DrawBarChart(const ChartData& chart, int baseRow, int leftColumn, int height, int barWidth,
                  const ChartColours& colours) {
  kit::AttributeScope keepAttribute;
  const int bars = static_cast<int>(chart.size());
  const int labelAttribute = (colours.labelBackground % 8) * 16 + kit::kWhite;
  DrawChartGrid(bars, baseRow, leftColumn, height, barWidth, colours.grid);
  const int scaleTop = ScaleTop(chart);
  DrawChartScale(scaleTop, baseRow, leftColumn, height, labelAttribute);
  // This is the column formula of the bars with k = 10 * t, so a tens digit stands in the first
  // column of its bar: left column 7 and width 2 put bar 10 at column 35.
  for (int t = 1; t <= kLastTensLabel && 10 * t <= bars; ++t)
    kit::Write(kit::InlineAt(leftColumn - barWidth + 10 * t * (barWidth + 1), baseRow + 2),
               static_cast<char>('0' + t));
  for (int k = 1; k <= bars; ++k) {
    const int x = leftColumn - barWidth + k * (barWidth + 1);
    if (colours.barNumbers)
      kit::Write(kit::InlineAt(x, baseRow + 1), kit::InlineColour(kit::kWhite),
                 static_cast<char>('0' + k % 10));
    DrawBar(x, baseRow, barWidth, BarHalfRows(chart[k - 1], scaleTop, height), colours);
  }
}

void DrawBarChart(const ChartData& chart, int baseRow, int leftColumn, int height, int barWidth,
                  int barColour) {
  DrawBarChart(chart, baseRow, leftColumn, height, barWidth, ProbabilityChartColours(barColour));
}

void DrawBarChart(const ChartData& chart, int baseRow, int leftColumn, int height, int barWidth,
                  int labelBackground, int gridColour, int barColour) {
  DrawBarChart(chart, baseRow, leftColumn, height, barWidth,
               ChartColours{labelBackground, gridColour, barColour, false});
}

}  // namespace probability
