// Where the column problems of the written trainings stand: bands of problems side by
// side, as many as fit the work area, and the diagonal pages of the long divisions.
#pragma once

#include <vector>

namespace arithmetic {

// Summands 2..10, subtrahends 1..8.
constexpr int kMinSummands = 2, kMaxSummands = 10;
constexpr int kMinSubtrahends = 1, kMaxSubtrahends = 8;
// Digits of a subtraction's numbers.
constexpr int kMinSubtractionDigits = 2, kMaxSubtractionDigits = 8;
constexpr int kAdditionLevels = 7;

// The digits of every summand at addition level 1..7 (a level outside is taken as the
// nearest one).
int AdditionDigits(int level);

struct BandLayout {
  int perBand = 0;      // problems side by side
  int advance = 0;      // columns from one problem to the next
  int firstColumn = 0;  // where a band's first problem stands
  int lastColumn = 0;   // a problem further right does not fit: the band is full
  int bandHeight = 0;   // rows from one band to the next
  int firstRow = 0;     // of the first band
  int lastBandRow = 0;  // a new band starts only up to this row
};

// n summands of d digits. A problem's column is that of its highest summand place.
BandLayout AdditionLayout(int summands, int digits);
// n subtrahends of d digits. A problem's column is its units column.
BandLayout SubtractionLayout(int subtrahends, int digits);

// a-digit by b-digit multiplications: a problem's column is where its first factor starts,
// its row that of the rule under the factors.
BandLayout MultiplicationLayout(int multiplicandDigits, int multiplierDigits);

struct ProblemPlace {
  int column, row;
};

// The places of a whole series, in order: along a band until it is full, then the next
// band from the left, while bands start up to the last band row.
std::vector<ProblemPlace> ProblemPlaces(const BandLayout& layout);

// Long divisions of n dividend digits (3..8) by v divisor digits stand diagonally, each a
// column and a row step below and right of the one before; a page holds as many as fit.
int DivisionProblemCount(int dividendDigits);
struct DivisionPlace {
  int column, row;              // where the dividend's first digit cell starts
  bool pageBreakAfter = false;  // the page is full and another problem follows
};
std::vector<DivisionPlace> DivisionPlaces(int dividendDigits, int divisorDigits);

}  // namespace arithmetic
