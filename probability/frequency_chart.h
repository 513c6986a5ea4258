// The bar chart of the simulations with the relative frequencies ("relH:") and the
// ideal probabilities ("Ideal:") of its bars in percent underneath.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace probability {

// The width of a chart's bars: (room - bars) div bars, at most widest (0: no limit).
int BarWidth(int bars, int room, int widest);

// A percentage as the label under a bar: with 1 decimal in 4 columns for bars of 5
// columns or more, otherwise without decimals in 2 columns (halves away from zero).
std::string FrequencyLabel(double percent, int barWidth);

// The chart at base row 19, left column 7, 12 rows high, then the label rows:
// name ("Feld:", "Fach:") on row 20, "1 LE =" blanked on row 21, the relative
// frequencies on row 22 in relativeAttr and the ideal probabilities on row 23 in white
// on blue, each ending under the last column of its bar.
void DrawFrequencyChart(const std::vector<double>& relative, const std::vector<double>& ideal,
                        int barWidth, int barColour, std::string_view name, int relativeAttr);

}  // namespace probability
