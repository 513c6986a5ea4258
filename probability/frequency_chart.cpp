/*
 * Puts rows of percentages under a bar chart and keeps them aligned with it. The chart is drawn
 * first, because the rows below it then replace part of what it wrote. BarWidth is called
 * beforehand by the user of the chart, and the same width must go to chart and labels.
 */
#include "probability/frequency_chart.h"

#include <string>

#include "kit/colours.h"
#include "kit/number_format.h"
#include "kit/write.h"
#include "probability/bar_chart.h"

namespace probability {
namespace {

constexpr int kBaseRow = 19;
constexpr int kLeftColumn = 7;
constexpr int kHeight = 12;
// Bars this wide or wider have room for a label with one decimal.
constexpr int kWideLabelBars = 5;
constexpr int kIdealAttr = kit::Attr(kit::kWhite, kit::kBlue);  // 31

int LabelWidth(int barWidth) {
  return barWidth >= kWideLabelBars ? 4 : 2;
}

void LabelRow(int row, int attribute, std::string_view title, const std::vector<double>& shares,
              int barWidth) {
  kit::Write(kit::InlineAttr(attribute), kit::InlineAt(2, row), title, std::string(72, ' '));
  for (size_t i = 0; i < shares.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // The percent sign falls on the bar's last column: width 16 puts bar 1 on columns 8 to 23, its
    // label on 19 to 22 and the sign on 23.
    kit::Write(kit::InlineAt((barWidth + 1) * k - LabelWidth(barWidth) + 6, row),
               FrequencyLabel(100 * shares[i], barWidth), "%");
  }
}

}  // namespace

int BarWidth(int bars, int room, int widest) {
  // One grid column per bar is taken off the room first; 17 bars in 70 columns get (70 - 17) / 17
  // = 3. The number of bars must not be 0.
  const int width = (room - bars) / bars;
  return widest > 0 && width > widest ? widest : width;
}

std::string FrequencyLabel(double percent, int barWidth) {
  return barWidth >= kWideLabelBars ? kit::Fixed(percent, 4, 1) : kit::Fixed(percent, 2, 0);
}

void DrawFrequencyChart(const std::vector<double>& relative, const std::vector<double>& ideal,
                        int barWidth, int barColour, std::string_view name, int relativeAttr) {
  DrawBarChart(relative, kBaseRow, kLeftColumn, kHeight, barWidth, barColour);
  kit::Write(kit::InlineAttr(kit::kWhiteAttr), kit::InlineAt(2, 20), name, kit::InlineAt(2, 21),
             std::string(13, ' '));
  LabelRow(22, relativeAttr, " relH:", relative, barWidth);
  LabelRow(23, kIdealAttr, "Ideal:", ideal, barWidth);
}

}  // namespace probability
