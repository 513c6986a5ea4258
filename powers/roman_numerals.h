// Roman numerals as the suite writes them: letters separated by blanks, except that the
// units write their I's unspaced.
#pragma once

#include <string>

namespace powers {

// The text WriteRoman writes for n >= 0 (0 gives an empty text): 1998 gives
// " M C M X C VIII", 14 gives " X IV", 3 gives "III".
std::string RomanText(int n);

// The numbers a level of the Roman-numeral training draws from (offset + Random(range)),
// its answer width and the seconds granted per problem.
struct RomanLevel {
  int offset = 0;
  int range = 0;
  int answerWidth = 0;
  double allowance = 0;
};
RomanLevel RomanTrainingLevel(int level);

}  // namespace powers
