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

BandLayout MultiplicationLayout(int multiplicandDigits, int multiplierDigits) {
  const int places = multiplicandDigits + multiplierDigits;
  const int width = 3 * places + 3;
  BandLayout layout;
  layout.perBand = 75 / width;
  if (75 - layout.perBand * width < layout.perBand) --layout.perBand;
  if (layout.perBand > 4) --layout.perBand;
  layout.advance = (75 - layout.perBand * width) / std::max(layout.perBand - 1, 1) + width;
  layout.firstColumn = 5;
  layout.lastColumn = 77 - 3 * places;
  layout.bandHeight = multiplierDigits == 1 ? 6 : 9;
  layout.firstRow = 7;
  layout.lastBandRow = 25 - layout.bandHeight;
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

int DivisionProblemCount(int dividendDigits) {
  return dividendDigits <= 3 ? 8 : dividendDigits <= 5 ? 6 : 4;
}

std::vector<DivisionPlace> DivisionPlaces(int dividendDigits, int divisorDigits) {
  // The column step by dividend digits 3..8, the row step by quotient digits 2..5.
  constexpr int kColumnSteps[] = {15, 20, 18, 27, 24, 21};
  constexpr int kRowSteps[] = {3, 3, 2, 2};
  constexpr int kFirstColumn = 5, kFirstRow = 6;
  const int n = std::clamp(dividendDigits, 3, 8);
  const int q = std::clamp(n - divisorDigits, 2, 5);
  const int count = DivisionProblemCount(n);
  std::vector<DivisionPlace> places;
  int column = kFirstColumn, row = kFirstRow;
  for (int number = 1; number <= count; ++number) {
    places.push_back({column, row});
    column += kColumnSteps[n - 3];
    row += kRowSteps[q - 2];
    // A problem is 6n columns wide; a new page only when another problem follows.
    if (number < count && 6 * n + column > 80) {
      places.back().pageBreakAfter = true;
      column = kFirstColumn;
      row = kFirstRow;
    }
  }
  return places;
}

}  // namespace arithmetic
