#include "arithmetic/written_layout.h"

#include <algorithm>

namespace arithmetic {
namespace {

// Bands of 6, 9 or 18 rows, so that 3, 2 or 1 of them fill 18 rows: a problem of n
// numbers takes n + 4 rows.
int BandHeight(int numbers) {
  return 18 / (18 / (numbers + 4));
}

}  // namespace

int AdditionDigits(int level) {
  constexpr int kDigits[kAdditionLevels] = {2, 3, 5, 4, 8, 6, 7};
  return kDigits[std::clamp(level, 1, kAdditionLevels) - 1];
}

BandLayout AdditionLayout(int summands, int digits) {
  BandLayout layout;
  const int width = 3 * digits - 2;  // a d-digit number on the screen
  layout.perBand = 79 / (width + 7);
  layout.advance = width + (71 - layout.perBand * width) / std::max(layout.perBand - 1, 1);
  layout.firstColumn = 6;
  layout.lastColumn = 79 - 3 * digits;
  layout.bandHeight = BandHeight(summands);
  layout.firstRow = layout.bandHeight <= 9 ? 6 : (27 - summands) / 2;
  layout.lastBandRow = 18;
  return layout;
}

BandLayout SubtractionLayout(int subtrahends, int digits) {
  // By the number of subtrahends 1..8.
  constexpr int kFirstRows[kMaxSubtrahends] = {7, 6, 7, 7, 6, 9, 8, 7};
  BandLayout layout;
  const int width = 3 * digits + 4;
  layout.perBand = 79 / (width + 3);
  layout.advance = (73 - layout.perBand * width) / std::max(layout.perBand - 1, 1) + width;
  layout.firstColumn = 3 * digits + 6;
  layout.lastColumn = 76;
  layout.bandHeight = BandHeight(subtrahends);
  layout.firstRow = kFirstRows[std::clamp(subtrahends, 1, kMaxSubtrahends) - 1];
  layout.lastBandRow = 21;
  return layout;
}

std::vector<ProblemPlace> ProblemPlaces(const BandLayout& layout) {
  std::vector<ProblemPlace> places;
  // A layout whose first problem does not fit, or that does not advance, has none.
  if (layout.advance <= 0 || layout.firstColumn > layout.lastColumn) return places;
  for (int row = layout.firstRow; row <= layout.lastBandRow; row += layout.bandHeight) {
    for (int column = layout.firstColumn; column <= layout.lastColumn; column += layout.advance)
      places.push_back({column, row});
    if (layout.bandHeight <= 0) break;
  }
  return places;
}

}  // namespace arithmetic
