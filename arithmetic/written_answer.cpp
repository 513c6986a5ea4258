/*
 * Reads the result of a written problem, counts its wrong digits and draws the bar that explains
 * the entry. ReadAnswerDigits returns a text of fixed width padded with zeros, and CountMismatches
 * strips such zeros before comparing, so the two can be used one after the other without trimming.
 */
#include "arithmetic/written_answer.h"

#include <algorithm>

#include "kit/colours.h"
#include "kit/write.h"
#include "teacher/leftward_entry.h"

namespace arithmetic {
namespace {

std::string_view WithoutLeadingZeros(std::string_view text) {
  const size_t first = text.find_first_not_of('0');
  // A text of zeros only becomes empty, so "00" matches "0", and Enter alone against "890" counts
  // as three missing digits. The view points into the caller's text.
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::string ReadAnswerDigits(int column, int row, int places) {
  teacher::LeftwardDigits entry(column, row, places);
  teacher::LeftwardOptions options;
  options.escapes = false;  // there is no way out during the problems
  options.enterWhenEmpty = true;
  teacher::ReadLeftward(entry, options);
  return entry.Text('0');
}

int CountMismatches(std::string_view typed, std::string_view correct) {
  typed = WithoutLeadingZeros(typed);
  correct = WithoutLeadingZeros(correct);
  // "0089" against "890" compares 89 with 890: both shared positions agree and one character is
  // missing, so the count is 1.
  const size_t compared = std::min(typed.size(), correct.size());
  int mismatches = 0;
  for (size_t k = 0; k < compared; ++k)
    if (typed[k] != correct[k]) ++mismatches;
  // Missing characters and surplus ones alike.
  return mismatches + static_cast<int>(std::max(typed.size(), correct.size()) - compared);
}

void DrawCorrectionLegend(CorrectionLegend legend) {
  constexpr unsigned char kLeftArrow = 27;
  const bool division = legend == CorrectionLegend::kDivision;
  kit::Write(kit::InlineAt(3, 5), kit::InlineAttr(kit::kTaskBarAttr),
             division ? " Korrektur  mit  [" : " Korrektur mit  [");
  // Code 27 is also the escape control character, so the arrow is drawn as a glyph and kept out of
  // the text.
  kit::WriteGlyph(kLeftArrow);
  if (division)
    kit::Write("]  oder  [Ziffer]", "       ===>      Abschluß  m i t  <RET> ",
               kit::InlineNormal());
  else
    kit::Write("]         ", "===>       Ende einer Zahlenreihe  m i t  <RET> ",
               kit::InlineNormal());
}

}  // namespace arithmetic
