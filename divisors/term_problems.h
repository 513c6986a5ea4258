// The term problems: nested terms of 3 to 9 members as expressions or in word form, a
// notes line before each answer and the worked solution after a wrong one.
#pragma once

#include "divisors/term_tree.h"

namespace divisors {

// Kept from series to series while the training runs.
struct TermProblemsSettings {
  int level = 1;
  int type = 1;     // 1 expression, 2 word form
  int members = 3;  // type 1: 3..9, type 2: 3..6

  int Operations() const { return members - 1; }
  bool WordForm() const { return type == 2; }
  int ProblemCount() const;
  // Seconds per point: 6, 8, 10 (type 1) or 10, 12, 14 (type 2) for levels 1..3.
  double Allowance() const;
};

constexpr int kFirstTermRow = 8;
constexpr int kLastTermRow = 23;  // the last row inside the frame

// The first row of the next problem, gap rows below the last row the previous one used
// (gap 1 for expressions, 2 for sentences), for a problem that takes rowsNeeded rows.
// 0 when that row passes restartAfter or the problem would not end by row 23: the
// problems then start again at the top.
int NextTermRow(int previousLastRow, int gap, int rowsNeeded, int restartAfter);

// The training from the basic-arithmetic menu; returns when the pupil leaves with Esc.
void TermProblemsTraining();

}  // namespace divisors
