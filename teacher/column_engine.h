// Column addition, place by place from the units leftwards: the engine of the addition and
// the subtraction teacher. Subtraction by adding up is the addition of the subtrahends and
// the difference, whose column totals end in the minuend's digits; the pupil finds the
// difference digit instead of the units digit of the total.
#pragma once

#include <string>
#include <vector>

namespace teacher {

// The filler of an empty place that the spelled-out column skips; '0' pads rows that only
// serve the carries.
constexpr char kEmptyPlace = '*';

struct ColumnProblem {
  // The rows added, each padded on the left to the common width.
  std::vector<std::string> rows;
  // Subtraction: the last row is the difference, the digit the pupil writes.
  bool lastRowIsAnswer = false;

  int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
};

// The summands, padded with filler to width.
ColumnProblem AdditionColumns(const std::vector<std::string>& summands, int width, char filler);
// The subtrahends padded with filler and the difference padded with '0' to width.
ColumnProblem SubtractionColumns(const std::vector<std::string>& subtrahends,
                                 const std::string& difference, int width, char filler);

struct ColumnStep {
  int place = 0;  // 1 (the highest) .. width (the units)
  int carryIn = 0;
  // The digits of the column from row 1 down, empty places left out; without the answer
  // row of a subtraction.
  std::vector<int> digits;
  int total = 0;   // carryIn + all digits of the column, the answer row's included
  int answer = 0;  // the digit of the result row
  int carryOut = 0;

  bool highest() const { return place == 1; }
  // Written one pitch left in the carry row: only into a further column.
  bool carriesOn() const { return carryOut > 0 && place > 1; }
};

// The columns from the units place (first) to the highest.
std::vector<ColumnStep> ColumnSteps(const ColumnProblem& problem);

// The screen column of a place when the units stand on right.
int PlaceColumn(int right, int width, int place);

// The carry of a step in yellow one pitch left of its column, when it carries on.
void WriteCarry(const ColumnStep& step, int column, int carryRow);
// The carries of all columns.
void WriteCarries(const ColumnProblem& problem, int right, int carryRow);

}  // namespace teacher
