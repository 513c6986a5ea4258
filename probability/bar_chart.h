// The bar chart of relative frequencies with its percent scale, shared by the
// probability program and the divisor-class program.
#pragma once

#include <vector>

#include "kit/colours.h"

namespace probability {

// The values of a chart, one bar each, as fractions of 1 (relative frequencies).
// The chart draws as many bars as there are values (up to 37 fit the screen).
using ChartData = std::vector<double>;

// Writes the code page 437 character count times at the cursor in the text colour
// (the background stays); nothing for count <= 0.
void RepeatChar(unsigned char character, int count, int colour);

// How a chart is coloured.
struct ChartColours {
  int labelBackground;  // the scale labels are white on it
  int grid;             // grid, caps over full-row bar tops and flat lines of empty bars
  int bar;
  bool barNumbers;  // the units digit of each bar's number under it
};

// The probability program's chart: scale labels white on black, grid grey, bar numbers.
constexpr ChartColours ProbabilityChartColours(int barColour) {
  return {kit::kBlack, kit::kLightGrey, barColour, true};
}

// Draws grid, scale and bars in the current window. The base row is baseRow, the grid
// rises height rows above it; bar k (1..n) takes barWidth columns from
// leftColumn - barWidth + k * (barWidth + 1). Below the base row: the bar numbers (row
// baseRow + 1), the tens digits under bars 10, 20, 30 and "1 LE =" (row baseRow + 2).
void DrawBarChart(const ChartData& chart, int baseRow, int leftColumn, int height, int barWidth,
                  const ChartColours& colours);
// The probability program's form.
void DrawBarChart(const ChartData& chart, int baseRow, int leftColumn, int height, int barWidth,
                  int barColour);
// The divisor-class program's form: no bar numbers, the three colours given.
void DrawBarChart(const ChartData& chart, int baseRow, int leftColumn, int height, int barWidth,
                  int labelBackground, int gridColour, int barColour);

// The top of the percent scale: 10 percent above the tenth the largest value lies in
// (0.23 -> 30, 0.5 -> 60, 1 -> 110; 10 when every value is 0).
int ScaleTop(const ChartData& chart);
// The height of a bar in half rows for a scale top and chart height.
int BarHalfRows(double value, int scaleTop, int height);

}  // namespace probability
