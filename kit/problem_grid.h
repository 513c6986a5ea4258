// The grid that most training series lay their problems out in: columns of problems a few
// rows apart, each problem's text from the left of its place, an answer field behind it
// and, once answered, a mark: a light green right mark ("OK", "Richtig", ...) or, in red on
// light grey, the wrong mark with the correct value ("f(56)").
//
// A training draws the problem text itself and then, for the usual whole-number answer:
//   const GridPlace at = grid.Place(number);
//   Write(InlineAt(at.column, at.row), Num(a, 2), " * ", Num(b, 2), "  =  ");
//   return grid.AskSigned(at, 3, a * b);
// Other answers (texts, times, fractions) are read by the training and marked with Mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/colours.h"
#include "kit/training_series.h"

namespace kit {

// Screen place of a problem: the column its text starts in and its row.
struct GridPlace {
  int column = 0;
  int row = 0;
};

// Where the problems go. Problem 1 stands at (firstColumn, firstRow); each next one
// rowStep rows lower while the row stays at most lastRow, then the next column starts at
// firstRow, columnStep columns further right (0 keeps the column: the problems start over
// at the top, writing over the earlier ones).
struct GridLayout {
  int firstColumn = 4;
  int columnStep = 25;
  int firstRow = 8;
  int lastRow = 22;
  int rowStep = 2;
};

// How an answer is marked; offsets count from the problem's column. The wrong mark is
// wrongOpen, the correct value and wrongClose. With markRow 1 both marks go on the row
// below the problem.
struct AnswerMarks {
  int rightOffset = 18;
  std::string_view rightText = "OK";
  int wrongOffset = 16;
  std::string_view wrongOpen = "f(";
  std::string_view wrongClose = ")";
  int markRow = 0;
};

// Light green on black; the wrong mark is kWrongAnswerAttr (red on light grey); the
// problems themselves are white on black, which a mark leaves set.
constexpr uint8_t kRightAnswerAttr = Attr(kLightGreen, kBlack);
constexpr uint8_t kProblemAttr = Attr(kWhite, kBlack);

class ProblemGrid {
 public:
  constexpr ProblemGrid(GridLayout layout, AnswerMarks marks) : layout_(layout), marks_(marks) {}

  // Problems in one column.
  int PerColumn() const;
  // The place of problem number 1, 2, ...
  GridPlace Place(int number) const;
  // True for the problems that open a column (number 1 included).
  bool OpensColumn(int number) const;

  // The right mark, or the wrong mark around expected; then kProblemAttr.
  void Mark(GridPlace at, bool right, std::string_view expected) const;
  void Mark(GridPlace at, bool right, long long expected) const;

  // The common problem: a signed whole number read at the cursor, width wide, on the
  // place's row, marked at once. One point when it equals expected.
  Points AskSigned(GridPlace at, int width, int32_t expected) const;

 private:
  GridLayout layout_;
  AnswerMarks marks_;
};

}  // namespace kit
